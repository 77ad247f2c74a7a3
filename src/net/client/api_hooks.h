#pragma once

#include <string>

#include "engine/core/callback.h"

namespace fk {

// What the web client needs of the layers above it, reached as Global<ApiHooks>() and bound at start-up.
struct ApiHooks {
  // The words of an error dialog.
  struct Dialog {
    std::string title;
    std::string message;
    // Only in the retry dialog.
    std::string retryButton;
    std::string titleButton;
  };

  // The windows'. There is one connecting window and one error dialog, shared by all requests.
  Action ShowConnectionWindow;
  Action HideConnectionWindow;
  // Yes calls `retry`; no returns to the title.
  Callback<void(const Dialog& dialog, Action retry)> CommonError;
  // Its one button returns to the title.
  Callback<void(const Dialog& dialog)> CriticalError;

  // The models'; see BindModelApiHooks.
  Callback<std::string(int category, int key)> GetText;
  // Empty when the device has none.
  Callback<std::string()> StoredResourceVersion;
};

}  // namespace fk
