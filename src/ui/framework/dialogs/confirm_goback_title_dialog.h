#pragma once

#include "engine/core/callback.h"

// The question whether to return to the title.
namespace fk::ConfirmGobackTitleDialog {

void Open(Action onClickOkButton, Action onClickCancelButton = {});
void GotoTitleScene();

}  // namespace fk::ConfirmGobackTitleDialog
