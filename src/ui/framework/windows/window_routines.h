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

// The same for a routine. A window that loads after the routine has been stopped stays shut.
inline Routine ViewUICoroutine(ResourceId resourceId) {
  const Ref<UIBase> window = co_await UIManager::CreateUI(resourceId);
  if (!window) co_return;
  const Flag closed;
  window->OnClosedAction += closed.Setter();
  window->Open();
  co_await closed;
}

// Asks for the window and ends a frame later, whether or not it has opened by then.
inline Routine OpenUICoroutine(ResourceId resourceId) {
  UIManager::OpenUI(resourceId);
  co_await NextFrame();
}

// Closes a window and opens another in its place. One that is closing already leads nowhere else.
inline void ReplaceWindow(UIBase& window, ResourceId next) {
  if (window.IsClosing()) return;
  window.Close();
  UIManager::OpenUI(next);
}

}  // namespace fk
