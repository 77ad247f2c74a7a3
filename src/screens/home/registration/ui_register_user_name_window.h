#pragma once

#include "net/client/api_callbacks.h"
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
  static bool SetNicknameError(const ResponseDataBase* res);

  void OnChangeNicknameInput() { SetOkButtonEnabled(); }
  void OnClickOk() { RequestSetNickname(); }

  Ref<TextInput> m_nicknameInput;
  Ref<Button> m_okButton;
};

}  // namespace fk
