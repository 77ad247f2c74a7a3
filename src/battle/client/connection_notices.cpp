#include "battle/client/connection_notices.h"

#include "app/state/game_state_mgr.h"
#include "battle/client/battle_server_mgr.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

void OpenConnectionErrorWindow() {
  UIManager::CreateUI<UICommonWindow>(ResourceId::ConnectionErrorWindow, [](UICommonWindow* window) {
    const auto goHome = [] { GameStateMgr::instance()->ChangeScene(Define::Scene::HOME); };
    if (window) window->OpenConfirmWindow("通信エラー", "ホーム画面に戻ります", goHome, /*isErrorAlert=*/true);
  });
}

void DisplayMaintenanceWindow() {
  constexpr int kCommonTexts = 999999, kTitle = 200, kMessage = 201;
  // A message connection that maintenance turned away would otherwise wait for ever, and report its loss later.
  BattleServerMgr::DisconnectAll();
  UICommonWindow::ShowConfirm(MasterText(kCommonTexts, kTitle), MasterText(kCommonTexts, kMessage),
                              [] { GameStateMgr::instance()->ChangeScene(Define::Scene::START); });
}

}  // namespace fk
