/*
 * Holds the button actions of several dialogs that share no state: they open a web page or the
 * store, quit, or change the scene. The monster box buttons also leave word of which window the
 * monster scene is to open first.
 */
#include "ui/framework/dialogs/fixed_dialogs.h"

#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "engine/engine.h"
#include "engine/web/web_address.h"
#include "net/client/api_define.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/windows/delivery_data_manager.h"

namespace fk {
namespace {

void GoToMonsterScene(ResourceId firstOpenWindow) {
  // The data is stored before the scene change is asked for, so that it is already there when the
  // new scene looks for it.
  DeliveryDataManager::instance()->SetDeliveryData(DeliveryDataManager::DeliveryKey::MonsterSceneState,
                                                   MonsterSceneDeliveryData{firstOpenWindow});
  GameStateMgr::instance()->ChangeScene(Define::Scene::MONSTER);
}

}  // namespace

FK_COMPONENT(UIMaintenanceWindow, UIBase) { FK_HANDLERS(OnClickNews, OnClickOk); }

void UIMaintenanceWindow::OnClickNews() { UIManagerHelper::OpenWebview(WebViewPage::Notice); }

void UIMaintenanceWindow::OnClickOk() { GameStateMgr::instance()->GoToStartScene(); }

FK_COMPONENT(UIVersionUpWindow, UIBase) {
  FK_FIELDS(m_appleStoreUrl, m_googlePlayUrl);
  FK_HANDLERS(OnClickOk);
}

const std::string& UIVersionUpWindow::GetAppStoreUrl() const {
  // Any system other than iOS gets the Google Play address.
  return ApiDefine::GetOS() == static_cast<int>(ApiDefine::OS::iOS) ? m_appleStoreUrl : m_googlePlayUrl;
}

void UIVersionUpWindow::OnClickOk() {
  // With no address set for this system, a tap leaves a warning in the log and opens nothing.
  if (GetAppStoreUrl().empty()) return Logger::Warning("URLの設定がされていません");
  Global<Platform>().OpenUrl(WebAddress::EscapeWhole(GetAppStoreUrl()));
}

FK_COMPONENT(UIQuitApplocationWindow, UIBase) { FK_HANDLERS(OnClickOk, OnClickCancel); }

void UIQuitApplocationWindow::OnClickOk() { Global<Application>().Quit(); }

FK_COMPONENT(UILimitMonsterBoxDialog, Component) {
  FK_HANDLERS(OnClickCloseButton, OnClickCombineButton, OnClickSellMonsterButton);
}

void UILimitMonsterBoxDialog::OnClickCloseButton() {
  // This component is not a window itself, so it looks up through its node's parents for the one
  // to close, and does nothing if there is none.
  if (UIBase* window = GetNode()->GetInParents<UIBase>()) window->Close();
}

void UILimitMonsterBoxDialog::OnClickCombineButton() { GoToMonsterScene(ResourceId::CombineBaseSelectWindow); }

void UILimitMonsterBoxDialog::OnClickSellMonsterButton() { GoToMonsterScene(ResourceId::SellMonsterSelectWindow); }

}  // namespace fk
