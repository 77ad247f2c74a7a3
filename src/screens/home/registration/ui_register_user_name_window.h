#pragma once

#include "ui/framework/dialogs/nickname_refusals.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Asks a new player for a name, and closes once the server has accepted one.
class UIRegisterUserNameWindow : public UIBase {
  FK_TYPE(UIRegisterUserNameWindow);

 public:
  void Open() override;

 private:
  void SetOkButtonEnabled() { m_okButton->SetInteractable(!m_nicknameInput->Value().empty()); }
  void RequestSetNickname();
  bool SetNicknameError(const ResponseDataBase* res) { return m_refusals.Explain(res); }

  void OnChangeNicknameInput() { SetOkButtonEnabled(); }
  void OnClickOk() { RequestSetNickname(); }

  Ref<TextInput> m_nicknameInput;
  Ref<Button> m_okButton;
  NicknameRefusals m_refusals;
};

}  // namespace fk
