/*
 * Asks in the common window whether to return to the title, with texts from the master data. The
 * answer runs only the caller's actions; the change of scene is the separate GotoTitleScene.
 */
#include "ui/framework/dialogs/confirm_goback_title_dialog.h"

#include "app/state/game_state_mgr.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// Keys count up from 1, so kCancel is 3 and kOk is 4.
enum TextKey { kTitle = 1, kMessage, kCancel, kOk };

std::string Text(TextKey key) { return MasterText(4700, key); }

}  // namespace

void ConfirmGobackTitleDialog::Open(Action onClickOkButton, Action onClickCancelButton) {
  const auto open = [=](UICommonWindow* window) {
    if (!window) return;
    // The OK text goes before the cancel text, the reverse of their key order.
    window->OpenYesNoWindow(Text(kTitle), Text(kMessage), Text(kOk), Text(kCancel), onClickOkButton,
                            onClickCancelButton, false);
  };
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Unowned(open));
}

void ConfirmGobackTitleDialog::GotoTitleScene() { GameStateMgr::instance()->GoToStartScene(); }

}  // namespace fk
