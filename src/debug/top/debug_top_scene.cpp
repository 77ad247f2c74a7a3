/*
 * Chains the requests behind the screen's buttons. Logging in goes through the master list, the
 * login itself and the asset bundle check before the scene changes, each step started from the
 * reply to the one before. Creating a user is a single request that leaves the new code in the
 * input and in local storage, ready for a login. Both paths share m_isConnecting, so neither
 * starts while the other is waiting.
 */
#include "debug/top/debug_top_scene.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "app/state/game_state_mgr.h"
#include "app/widgets/node_extensions.h"
#include "debug/console/log_console.h"
#include "engine/platform/preferences.h"
#include "model/account/user_model.h"
#include "model/master/master_list_model.h"
#include "model/storage/local_data_model.h"
#include "net/client/api_define.h"
#include "ui/framework/loading/build_manifest_info.h"
#include "ui/framework/web/web_view_manager.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// Gives nothing for text that is no number, and also for an infinity or NaN, so callers have a
// single test for unusable input.
std::optional<float> ReadDegrees(const TextInput& input) {
  const std::optional<float> degrees = ToNumber<float>(Trim(input.Value()));
  return degrees && std::isfinite(*degrees) ? degrees : std::nullopt;
}

// What is stored here is what OnCreate puts into the input the next time the screen opens.
void StoreUserCode(const std::string& userCode) {
  LocalDataModel::GetModel()->SetValue(LocalDataModel::kLoginCode, userCode);
}

}  // namespace

FK_COMPONENT(DebugTopScene, Component) {
  FK_FIELDS(m_userIdInput, m_userNameInput, m_latitude, m_longitude, m_messageLabel, m_influenceLabel,
            m_influenceRedButton, m_influenceBlueButton, m_influenceGreenButton, m_influenceBlackButton, m_sfxVolSlider,
            m_bgmVolSlider, m_versionLabel, m_envLabel, m_commit, m_buildNum, m_buildTime);
  FK_HANDLERS(OnClickLoadFieldScene, OnClickCreateUser, OnClickRed, OnClickBlue, OnClickGreen, OnClickBlack,
              OnClickChangeStartScene, OnClickRedownload, OnClickPrivacyPolicy, OnClickTransferAccount,
              OnClickOpenVersionUpWindow, OnClickDeleteUser);
}

void DebugTopScene::OnCreate() {
  m_messageLabel->SetText("");
  Logger::Init(true);
  MonoExtensions::LoadAndInstantiate(LogConsole::kTemplatePath);
  // Replaces the 0 that the field starts with, so a user created without a choice gets influence
  // 1.
  ChangeInfluence(1);
  m_userIdInput->SetValue(LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode));
  SetBuildInfoLabels();
  m_sfxVolSlider->SetValue(PlayerPrefs::GetFloat(Define::PlayerPrefsKey::OPTION_VOLUME_SFX, 1));
  m_bgmVolSlider->SetValue(PlayerPrefs::GetFloat(Define::PlayerPrefsKey::OPTION_VOLUME_BGM, 1));
  // The handlers are attached after the sliders have their stored values, so filling the sliders
  // cannot call them.
  m_sfxVolSlider->onChange += Bind(this, [this] { OnChangeSfxVolume(m_sfxVolSlider->Value()); });
  m_bgmVolSlider->onChange += Bind(this, [this] { OnChangeBgmVolume(m_bgmVolSlider->Value()); });
}

// The id is the place in the list below, counted from 1. With 2, the blue button alone is disabled
// and the label ends in its name. The id is also kept for the next user creation.
void DebugTopScene::ChangeInfluence(int influenceId) {
  m_influenceId = influenceId;
  const std::pair<Button*, const char*> choices[] = {{m_influenceRedButton, "赤"},
                                                     {m_influenceBlueButton, "青"},
                                                     {m_influenceGreenButton, "緑"},
                                                     {m_influenceBlackButton, "黒"}};
  std::string text = "選択中の勢力:";
  for (int id = 0; const auto& [button, name] : choices) {
    const bool isChosen = ++id == influenceId;
    button->SetInteractable(!isChosen);
    if (isChosen) text += name;
  }
  m_influenceLabel->SetText(text);
}

void DebugTopScene::SetBuildInfoLabels() {
  m_versionLabel->SetText(Format("App Ver : {0}", Define::App::VERSION));
  m_envLabel->SetText(GetEnvName());
  // There may be no build info, and then the three labels below are emptied.
  const BuildManifestInfoParam* build = BuildManifestInfo::GetBuildInfo();
  m_commit->SetText(build ? "Commit: " + build->scmCommitId : "");
  m_buildNum->SetText(build ? "Build Num: " + build->buildNumber : "");
  m_buildTime->SetText(build ? "Build Time: " + build->buildStartTime : "");
}

void DebugTopScene::ShowError(const std::string& message) { m_messageLabel->SetText("[FF0000]" + message + "[-]"); }

void DebugTopScene::OnClickLoadFieldScene() {
  if (m_userIdInput->Value().empty()) return ShowError("ユーザーIDを入力してください");
  CheckUserCode(m_userIdInput->Value());
}

void DebugTopScene::CheckUserCode(const std::string& userCode) {
  // Tests and sets the flag in one step, so a second click during the requests does nothing.
  // OnLoginError clears it again. After a successful login it stays set while the bundles are
  // checked and the scene changes.
  if (std::exchange(m_isConnecting, true)) return;
  const auto loggedIn = [this, userCode](const ResponseLoginData& res) {
    CheckAssetBundlesAndLoadHomeScene(userCode, res);
  };
  // The login is sent only from the master list's reply. The code is copied into the callbacks
  // because the reference passed in need not outlive this call.
  MasterListModel::GetModel()->RequestMasterList(Bind(this, [this, userCode, loggedIn](const ResponseMasterListData&) {
    UserModel::GetModel()->RequestLogin(userCode, Bind(this, loggedIn), Bind(this, &DebugTopScene::OnLoginError));
  }));
}

// A missing reply gets the general message, as does any status but an unknown user. The flag is
// cleared so that another code can be tried.
bool DebugTopScene::OnLoginError(const ResponseDataBase* reply) {
  m_isConnecting = false;
  ShowError(reply && reply->StatusCode == ApiCode::USER_NOT_FOUND ? "ユーザーが存在しません" : "ログインエラー");
  return true;
}

void DebugTopScene::CheckAssetBundlesAndLoadHomeScene(const std::string& userCode, const ResponseLoginData& res) {
  // Only the server time is copied out of the reply, since the reply may be gone by the time the
  // bundles have been checked.
  AssetBundleManager::CheckAssetBundles(Bind(this, [userCode, serverTime = res.ServerTime] {
    Logger::Debug("webapi", "RequestLogin success");
    Logger::Debug(Format("CL Time:{0}  Server Time:{1}", UnixTime::Now(), serverTime));
    // Stored only now, after the login has succeeded, so a rejected code does not replace the one
    // stored before.
    StoreUserCode(userCode);
    if (UserModel::GetModel()->Self()->IsTutorialFinish()) {
      GameStateMgr::instance()->ChangeScene(Define::Scene::HOME);
    } else {
      GameStateMgr::instance()->ChangeTutorialScene();
    }
  }));
}

void DebugTopScene::OnClickCreateUser() {
  if (m_isConnecting) return;
  const std::optional<float> latitude = ReadDegrees(*m_latitude), longitude = ReadDegrees(*m_longitude);
  if (!latitude || !longitude) return ShowError("Latitude and longitude must be numbers");
  m_messageLabel->SetText("ユーザー作成中です");
  // Set only after the coordinates have been read, so that bad input returns above without
  // blocking the next click.
  m_isConnecting = true;
  const auto created = [this](const ResponseCreateUserData& res) {
    m_userIdInput->SetValue(*res.UserCode);
    // The code is escaped for the label alone, which reads markup; the input and the storage get
    // it as it is.
    m_messageLabel->SetText("ユーザーの作成が完了しました。 Code:" + Label::Escape(*res.UserCode));
    StoreUserCode(*res.UserCode);
    m_isConnecting = false;
  };
  UserModel::GetModel()->DebugRequestCreateUser(m_userNameInput->Value(), m_influenceId, *latitude, *longitude,
                                                Bind(this, created), Bind(this, &DebugTopScene::OnCreateUserError));
}

bool DebugTopScene::OnCreateUserError(const ResponseDataBase* reply) {
  switch (reply ? reply->StatusCode : 0) {
    case ApiCode::CONTAIN_NG_WORD: ShowError("不適切な文字が含まれています"); break;
    case ApiCode::USER_NICKNAME_NOT_INPUT: ShowError("ユーザー名を入力してください"); break;
    default: return false;
  }
  m_isConnecting = false;
  return true;
}

void DebugTopScene::OnClickChangeStartScene() { GameStateMgr::instance()->GoToStartScene(); }

void DebugTopScene::OnClickRedownload() { UIManager::OpenUI(ResourceId::ClearCacheConfirm); }

void DebugTopScene::OnClickPrivacyPolicy() { WebViewManager::instance()->Display(WebViewPage::PrivacyPolicy); }

void DebugTopScene::OnClickTransferAccount() { WebViewManager::instance()->Display(WebViewPage::TakeOverAccount); }

void DebugTopScene::OnClickOpenVersionUpWindow() { UIManager::OpenUI(ResourceId::VersionUpWindow); }

void DebugTopScene::OnClickDeleteUser() {
  // Forgets the locally stored code only; no request goes to the server. Entering the scene afresh
  // then fills the input from storage, which no longer holds the code.
  LocalDataModel::GetModel()->Delete(LocalDataModel::kLoginCode);
  GameStateMgr::instance()->ChangeScene(Define::Scene::DEBUG_TOP);
}

void DebugTopScene::OnChangeBgmVolume(float vol) { AudioManager::bgmVol().SetValue(vol); }

void DebugTopScene::OnChangeSfxVolume(float vol) { AudioManager::sfxVol().SetValue(vol); }

}  // namespace fk
