#pragma once

#include "ui/framework/windows/ui_manager.h"

namespace fk {

// Opens the window, and ends when it has closed. One that fails to load, or is destroyed, never does.
inline Routine ViewUICoroutine(ResourceId resourceId) {
  const Flag closed;
  UIManager::CreateUI(resourceId, Unowned([closed](UIBase* window) {
                        if (!window) return;
                        window->OnClosedAction += closed.Setter();
                        window->Open();
                      }));
  co_await closed;
}

}  // namespace fk
