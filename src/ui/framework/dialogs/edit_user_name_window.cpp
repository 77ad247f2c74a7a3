#include "ui/framework/dialogs/edit_user_name_window.h"

#include "model/account/user_model.h"
#include "net/client/api_define.h"
#include "ui/framework/dialogs/ui_common_window.h"

namespace fk {

FK_COMPONENT(EditUserNameWindow, EditUserNameBase) {}

void EditUserNameWindow::InitUI() {
  SetNameInputText(UserModel::GetModel()->Self()->Nickname);
  SetOkButtonEnable(true);
}

void EditUserNameWindow::RequestEditUserName() {
  if (!m_nameInput) return Log::Error("入力欄のUI参照がnull");
  if (!CheckNicknameString(m_nameInput->Value())) return Log::Error("入力項目が不正");
  UserModel::GetModel()->RequestSetNickname(
      m_nameInput->Value(), Bind(this, [this](const ResponseUserSetNicknameData&) { Close(); }),
      Bind(this, [this](const ResponseDataBase* reply) { return reply && ExplainRefusal(reply->StatusCode); }));
}

bool EditUserNameWindow::ExplainRefusal(int statusCode) const {
  switch (statusCode) {
    case ApiCode::CHARACTERS_LENGTH_ERROR:
      UICommonWindow::ShowConfirm(m_nicknameLengthErrTitle.Text(), m_nicknameLengthErrMessage.Text());
      return true;
    case ApiCode::CONTAIN_NG_WORD:
      UICommonWindow::ShowConfirm(m_ngWordTitle.Text(), m_ngWordMessage.Text());
      return true;
    default: return false;
  }
}

}  // namespace fk
