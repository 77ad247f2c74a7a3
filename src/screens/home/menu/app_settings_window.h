#pragma once

#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// The sound switches, which are heard at once but kept only on OK, and the way to change the player's name.
class AppSettingsWindow : public UIBase {
  FK_TYPE(AppSettingsWindow);

 public:
  static constexpr float MAX_VOLUME = 1;

  void Open() override;

 private:
  void UpdateToggleBGM(bool toggle) { m_bgmSwitch->UpdateTabContents(toggle); }
  void UpdateToggleSE(bool toggle) { m_seSwitch->UpdateTabContents(toggle); }
  static void UpdateSettings();
  void OnClosedWindow() { GetNode()->Destroy(); }

  void OnClickOkButton();
  void OnClickToggleBGM();
  void OnClickToggleSE();
  void OnClickEditUserName();

  Ref<UITabContents> m_bgmSwitch, m_seSwitch;
  TextSetterData m_nicknameText;
};

}  // namespace fk
