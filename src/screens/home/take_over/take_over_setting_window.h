#pragma once

#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Shows what another device needs to take this account over: the user code, and whether a password is set.
class TakeOverSettingWindow : public UIBase {
  FK_TYPE(TakeOverSettingWindow);

 public:
  void Open() override;

  Action onClickReturnButtonEvent;

 private:
  void InitUI();

  void OnClickCloseButton() { Close(); }
  void OnClickReturnButton();
  void OnClickSetPasswordButton();
  void OnClickCopyToClipbordId();
  void OnClickTakeoverInstructionsButton();

  TextSetterData m_userCodeText, m_passwordText, m_emptyPasswordText;
};

}  // namespace fk
