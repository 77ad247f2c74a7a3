#pragma once

#include "engine/core/callback.h"

namespace fk {

// The common dialog with one button, whose title, message and label are three texts in a row from `firstKey`.
void OpenConfirmDialog(int category, int firstKey, Action onClickOkButton = {});

// Greets the player whose account has come to this device.
namespace CompleteTakeoverDialog {
inline constexpr int CATEGORY_NUM = 5100;
void Open(Action onClickOkButton);
}  // namespace CompleteTakeoverDialog

// Says that the user code is on the clipboard.
namespace CopyTakeOverIdNotifyDialog {
inline constexpr int CATEGORY_NUM = 1070;
void Open(Action onClickOkButton = {});
}  // namespace CopyTakeOverIdNotifyDialog

}  // namespace fk
