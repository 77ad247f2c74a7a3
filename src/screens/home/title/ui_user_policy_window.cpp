/*
 * Sends the player's agreement and goes on to the asset download only when the server has
 * confirmed it. Refusing just closes the window, so the next tap on start asks again.
 */
#include "screens/home/title/ui_user_policy_window.h"

#include "app/state/game_state_mgr.h"
#include "model/account/user_model.h"
#include "ui/framework/web/ui_web_view_window.h"

namespace fk {

FK_COMPONENT(UIUserPolicyWindow, UIBase) { FK_HANDLERS(OnClickShowPolicy, OnClickAgree, OnClickDisagree); }

void UIUserPolicyWindow::OnClickShowPolicy() { UIManagerHelper::OpenWebview(WebViewPage::TermsOfService); }

void UIUserPolicyWindow::OnClickAgree() {
  UserModel::GetModel()->RequestReadTerms(Bind(this, [this](const ResponseUserReadTermsData&) {
    GameStateMgr::instance()->ChangeScene(Define::Scene::ASSET_DOWNLOAD);
    Close();
  }));
}

}  // namespace fk
