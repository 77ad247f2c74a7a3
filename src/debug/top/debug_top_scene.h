/*
 * Holds the state and the handlers of the debug entry screen. The four colour handlers differ only
 * in the id they hand to ChangeInfluence. Login and user creation report failures through one
 * error handler each and share the flag that keeps their requests from overlapping.
 */
#pragma once

#include <string>

#include "engine/api.h"

namespace fk {

// Forward declarations are enough, since these types are used here only through pointers and
// references.
struct ResponseDataBase;
struct ResponseLoginData;

// The developers' entry screen: it logs in with any code, creates accounts, and shows the build.
class DebugTopScene : public Component {
  FK_TYPE(DebugTopScene);

 public:
  static std::string GetEnvName() { return "本番環境"; }
  void ChangeInfluence(int influenceId);
  void SetBuildInfoLabels();
  void CheckUserCode(const std::string& userCode);
  void CheckAssetBundlesAndLoadHomeScene(const std::string& userCode, const ResponseLoginData& res);

 private:
  void OnCreate() override;
  bool OnLoginError(const ResponseDataBase* reply);
  bool OnCreateUserError(const ResponseDataBase* reply);
  void ShowError(const std::string& message);

  void OnClickLoadFieldScene();
  void OnClickCreateUser();
  void OnClickRed() { ChangeInfluence(1); }
  void OnClickBlue() { ChangeInfluence(2); }
  void OnClickGreen() { ChangeInfluence(3); }
  void OnClickBlack() { ChangeInfluence(4); }
  void OnClickChangeStartScene();
  void OnClickRedownload();
  void OnClickPrivacyPolicy();
  void OnClickTransferAccount();
  void OnClickOpenVersionUpWindow();
  void OnClickDeleteUser();
  void OnChangeBgmVolume(float vol);
  void OnChangeSfxVolume(float vol);

  Ref<TextInput> m_userIdInput, m_userNameInput, m_latitude, m_longitude;
  Ref<Label> m_messageLabel, m_influenceLabel;
  Ref<Button> m_influenceRedButton, m_influenceBlueButton, m_influenceGreenButton, m_influenceBlackButton;
  Ref<Slider> m_sfxVolSlider, m_bgmVolSlider;
  Ref<Label> m_versionLabel, m_envLabel, m_commit, m_buildNum, m_buildTime;
  // The buttons choose 1 to 4; 0 belongs to none of them and lasts only until OnCreate.
  int m_influenceId = 0;
  // While it is set, neither a login nor a user creation can be started.
  bool m_isConnecting = false;
};

}  // namespace fk
