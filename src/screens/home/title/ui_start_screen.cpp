/*
 * Runs the title as a chain of coroutines: connect, check the version, then sign in with the code
 * stored on the device or create an account. Flags turn the callbacks of each request into
 * something a coroutine can wait for, so a step that gets no accepted answer holds back those
 * after it. The stored user code is the link between the steps and is read afresh from local data
 * each time. The buttons lead on to the terms, the asset download, a take-over and other windows.
 */
#include "screens/home/title/ui_start_screen.h"

#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "engine/engine.h"
#include "model/account/bootstrap_models.h"
#include "model/account/user_model.h"
#include "model/storage/local_data_model.h"
#include "screens/home/take_over/take_over_device_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

constexpr int kVersionFormat = 1;
constexpr int kUserCodeFormat = 2;

std::string GetUserCode() { return LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode); }
bool SetUserCode(const std::string& code) {
  return LocalDataModel::GetModel()->SetValue(LocalDataModel::kLoginCode, code);
}
void DeleteUserCode() { LocalDataModel::GetModel()->Delete(LocalDataModel::kLoginCode); }

void ShowMaintenanceWindow() { UIManager::OpenUI(ResourceId::MaintenanceWindow); }
void ShowAppVersionUpWindow() { UIManager::OpenUI(ResourceId::VersionUpWindow); }

}  // namespace

FK_COMPONENT(UIStartScreen, UIBase) {
  FK_FIELDS(m_userIdLabel, m_appVersionLabel);
  FK_HANDLERS(OnClickStart, OnClickTakeOverUser, OnClickClearCache, OnClickContact, OnQuitApplocation);
}

void UIStartScreen::Open() {
  UIBase::Open();
  StartRoutine(InitializeCoroutine());
}

Routine UIStartScreen::InitializeCoroutine() {
  UpdateAppVersion();
  // Shows the code already on the device before any request is made; RequestLoginCoroutine sets it
  // again, as sign-in may replace it.
  UpdateUserCode(GetUserCode());
  co_await GameStateMgr::ApiConnectionCoroutine();
  co_await RequestVersionCheckCoroutine();
  co_await RequestLoginCoroutine();
  Logger::Debug("Signed in. The title waits for a tap");
}

// Never ends during maintenance, or for an application that is too old.
Routine UIStartScreen::RequestVersionCheckCoroutine() {
  // The callbacks hold copies of these flags, and the loop below sees what they set, so copies of
  // a flag share one state.
  const Flag accepted, outdated;
  // Returning true marks the refusal as dealt with here. Only an outdated resource version sets a
  // flag, so only that one sends the check again.
  const ApiError onError = Bind(this, [outdated](const ResponseDataBase* reply) {
    switch (reply ? reply->StatusCode : ApiCode::UNKNOWN) {
      // The model has taken the new version from the refusal.
      case ApiCode::OLD_RESOURCE_VERSION: outdated.Set(); return true;
      case ApiCode::OLD_APP_VERSION: ShowAppVersionUpWindow(); return true;
      case ApiCode::MAINTENANCE: ShowMaintenanceWindow(); return true;
      default: return false;
    }
  });
  while (!accepted.IsSet()) {
    // Without this, the flag from the previous round would end the wait at once, and requests
    // would go out without waiting for a reply.
    outdated.Clear();
    VersionModel::GetModel()->RequestVersionCheck(accepted.Setter(), onError);
    co_await Until([&] { return accepted.IsSet() || outdated.IsSet(); });
  }
}

Routine UIStartScreen::RequestLoginCoroutine() {
  if (const std::string userCode = GetUserCode(); !userCode.empty()) {
    const Flag answered;
    UserModel::GetModel()->RequestLogin(userCode, answered.Setter(),
                                        Bind(this, [answered](const ResponseDataBase* reply) {
                                          // Only an unknown user leads to a new account. Other
                                          // failures leave the flag unset and the code in place,
                                          // so a network error cannot replace an existing account.
                                          if (!reply || reply->StatusCode != ApiCode::USER_NOT_FOUND) return false;
                                          answered.Set();
                                          DeleteUserCode();
                                          return true;
                                        }));
    co_await answered;
  }
  // Covers both a device that never had a code and one whose code was just deleted because the
  // server did not know it.
  if (GetUserCode().empty()) co_await UserCreateCoroutine();
  UpdateUserCode(GetUserCode());
}

Routine UIStartScreen::UserCreateCoroutine() {
  const Flag stored, loggedIn;
  UserModel::GetModel()->RequestCreateUser(Bind(this, [stored](const ResponseCreateUserData& reply) {
    // An account whose code is not on the device would be lost with all that was played on it.
    if (!SetUserCode(*reply.UserCode)) return Global<Application>().Quit();
    stored.Set();
  }));
  // Waits until the code is on the device, because the login below reads it from there. When
  // storing fails, the flag stays unset and no login is sent.
  co_await stored;
  UserModel::GetModel()->RequestLogin(GetUserCode(), loggedIn.Setter());
  co_await loggedIn;
}

void UIStartScreen::UpdateAppVersion() {
  m_appVersionLabel->SetText(Format(MasterText(CATEGORY_NUM, kVersionFormat), Define::App::VERSION));
}

void UIStartScreen::UpdateUserCode(const std::string& userCode) {
  // Hides the whole label while there is no code, so that the format text does not show with a gap
  // in it.
  m_userIdLabel->GetNode()->SetActive(!userCode.empty());
  m_userIdLabel->SetText(Format(MasterText(CATEGORY_NUM, kUserCodeFormat), Label::Escape(userCode)));
}

void UIStartScreen::OnClickStart() {
  // The terms window goes on to the same scene once the player agrees.
  if (!UserModel::GetModel()->Self()->IsReadTermsOfUse) return UIManager::OpenUI(ResourceId::UserPolicyWindow);
  GameStateMgr::instance()->ChangeScene(Define::Scene::ASSET_DOWNLOAD);
}

void UIStartScreen::OnClickTakeOverUser() {
  const auto open = [this](TakeOverDeviceWindow* window) {
    if (!window) return;
    window->Open();
    // The take-over stores a new code before it calls this, so reading local data again gives the
    // code of the account brought over.
    window->onCompleteTakeover = Bind(this, [this] { UpdateUserCode(GetUserCode()); });
  };
  UIManager::CreateUI<TakeOverDeviceWindow>(ResourceId::TakeOverDeviceWindow, Bind(this, open));
}

void UIStartScreen::OnClickClearCache() { UIManager::OpenUI(ResourceId::ClearCacheConfirm); }

void UIStartScreen::OnClickContact() { UIManagerHelper::OpenWebview(WebViewPage::Contanct); }

void UIStartScreen::OnQuitApplocation() { UIManager::OpenUI(ResourceId::QuitApplicationWindow); }

}  // namespace fk
