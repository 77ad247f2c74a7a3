/*
 * Starts from the current nickname and sends the edited one to the server. Success closes the
 * window, while a refusal goes to m_refusals for an explanation.
 */
#include "ui/framework/dialogs/edit_user_name_window.h"

#include "model/account/user_model.h"

namespace fk {

FK_COMPONENT(EditUserNameWindow, EditUserNameBase) {}

void EditUserNameWindow::InitUI() {
  SetNameInputText(UserModel::GetModel()->Self()->Nickname);
  SetOkButtonEnable(true);
}

void EditUserNameWindow::RequestEditUserName() {
  if (!m_nameInput) return Log::Error("入力欄のUI参照がnull");
  // OK is enabled on opening without a check, so the name is checked here before it is sent.
  if (!CheckNicknameString(m_nameInput->Value())) return Log::Error("入力項目が不正");
  UserModel::GetModel()->RequestSetNickname(
      m_nameInput->Value(), Bind(this, [this](const ResponseUserSetNicknameData&) { Close(); }),
      Bind(this, [this](const ResponseDataBase* reply) { return m_refusals.Explain(reply); }));
}

}  // namespace fk
