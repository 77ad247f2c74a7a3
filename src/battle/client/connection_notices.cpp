#include "battle/client/connection_notices.h"

#include "app/core/define.h"
#include "app/state/game_state_mgr.h"
#include "battle/client/battle_server_mgr.h"
#include "model/master/text_master_model.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/ui_manager.h"

namespace fk {

void OpenConnectionErrorWindow() {
  UIManager::CreateUI<UICommonWindow>(UIManager::ResourceId::ConnectionErrorWindow, [](UICommonWindow* window) {
    window->OpenConfirmWindow("通信エラー", "ホーム画面に戻ります",
                              [] { GameStateMgr::ChangeScene(Define::Scene::HOME); }, /*isErrorAlert=*/true);
  });
}

void DisplayMaintenanceWindow() {
  BattleServerMgr::DisconnectField();
  UIManager::CreateUI<UICommonWindow>(UIManager::ResourceId::CommonWindow, [](UICommonWindow* window) {
    constexpr int kCommonTexts = 999999, kTitle = 200, kMessage = 201;
    const auto texts = TextMasterModel::GetModel();
    window->OpenConfirmWindow(texts->GetText(kCommonTexts, kTitle), texts->GetText(kCommonTexts, kMessage),
                              [] { GameStateMgr::ChangeScene(Define::Scene::START); }, /*isErrorAlert=*/false);
  });
}

}  // namespace fk
