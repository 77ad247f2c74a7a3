/*
 * Empties the name box and turns OK off on each opening, lets typed text turn it on, and sends the
 * name; an accepted name closes the window, while a refusal goes to SetNicknameError.
 */
#include "screens/home/registration/ui_register_user_name_window.h"

#include "model/account/user_model.h"

namespace fk {

FK_COMPONENT(UIRegisterUserNameWindow, UIBase) {
  FK_FIELDS(m_nicknameInput, m_okButton);
  FK_HANDLERS(OnChangeNicknameInput, OnClickOk);
}

void UIRegisterUserNameWindow::Open() {
  UIBase::Open();
  m_nicknameInput->SetValue("");
  SetOkButtonEnabled();
}

void UIRegisterUserNameWindow::RequestSetNickname() {
  UserModel::GetModel()->RequestSetNickname(m_nicknameInput->Value(),
                                            Bind(this, [this](const ResponseUserSetNicknameData&) { Close(); }),
                                            Bind(this, &UIRegisterUserNameWindow::SetNicknameError));
}

}  // namespace fk
