#pragma once

#include "ui/framework/windows/ui_manager.h"

namespace fk {

// Opens the window, and calls back when it has closed. One that fails to load, or is destroyed, never does.
inline void OpenUIThen(ResourceId resourceId, Action onClosed) {
  UIManager::CreateUI(resourceId, Unowned([onClosed](UIBase* window) {
                        if (!window) return;
                        window->OnClosedAction += onClosed;
                        window->Open();
                      }));
}

// The same for a routine.
inline Routine ViewUICoroutine(ResourceId resourceId) {
  const Flag closed;
  OpenUIThen(resourceId, closed.Setter());
  co_await closed;
}

}  // namespace fk
