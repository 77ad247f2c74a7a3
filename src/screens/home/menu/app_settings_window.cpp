/*
 * Sets the two switches from the current volumes on opening, and writes full or zero volume to
 * AudioManager when one is clicked. OK copies both volumes to the preferences before closing.
 */
#include "screens/home/menu/app_settings_window.h"

#include "app/audio/audio_manager.h"
#include "engine/platform/preferences.h"
#include "model/account/user_model.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {
namespace {

float VolumeOf(const UITabContents& soundSwitch) {
  // Tab 1 is the "on" tab, matching the true that Open passes for a volume above zero. A volume of
  // 0.3 therefore shows as on.
  return soundSwitch.TabIndex() == 1 ? AppSettingsWindow::MAX_VOLUME : 0;
}

}  // namespace

FK_COMPONENT(AppSettingsWindow, UIBase) {
  FK_FIELDS(m_bgmSwitch, m_seSwitch, m_nicknameText);
  FK_HANDLERS(OnClickOkButton, OnClickToggleBGM, OnClickToggleSE, OnClickEditUserName);
}

void AppSettingsWindow::Open() {
  UIBase::Open();
  UpdateToggleBGM(AudioManager::bgmVol().Value() > 0);
  UpdateToggleSE(AudioManager::sfxVol().Value() > 0);
  OnClosedAction += Bind(this, &AppSettingsWindow::OnClosedWindow);
  m_nicknameText.ExecTextSetterFormat(UserModel::GetModel()->Self()->Nickname);
}

void AppSettingsWindow::UpdateSettings() {
  PlayerPrefs::SetFloat(Define::PlayerPrefsKey::OPTION_VOLUME_BGM, AudioManager::bgmVol().Value());
  PlayerPrefs::SetFloat(Define::PlayerPrefsKey::OPTION_VOLUME_SFX, AudioManager::sfxVol().Value());
}

void AppSettingsWindow::OnClickOkButton() {
  UpdateSettings();
  Close();
}

void AppSettingsWindow::OnClickToggleBGM() { AudioManager::bgmVol().SetValue(VolumeOf(*m_bgmSwitch)); }
void AppSettingsWindow::OnClickToggleSE() { AudioManager::sfxVol().SetValue(VolumeOf(*m_seSwitch)); }

void AppSettingsWindow::OnClickEditUserName() {
  // Leaves without writing the preferences. The volumes stay in AudioManager, where the reopened
  // window reads them, along with the current nickname.
  Close();
  OpenUIThen(ResourceId::EditUserNameWindow, [] { UIManager::OpenUI(ResourceId::AppSettingsWindow); });
}

}  // namespace fk
