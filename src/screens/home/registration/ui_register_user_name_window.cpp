#include "screens/home/registration/ui_register_user_name_window.h"

#include "model/account/user_model.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"

namespace fk {
namespace {

constexpr int kErrorTexts = 121;
enum TextKey { kNgWordTitle = 0, kNgWordMessage, kLengthTitle = 10, kLengthMessage };

bool Refuse(TextKey title, TextKey message) {
  UICommonWindow::ShowConfirm(MasterText(kErrorTexts, title), MasterText(kErrorTexts, message));
  return true;
}

}  // namespace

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
                                            &SetNicknameError);
}

bool UIRegisterUserNameWindow::SetNicknameError(const ResponseDataBase* res) {
  switch (res ? res->StatusCode : ApiCode::UNKNOWN) {
    case ApiCode::CHARACTERS_LENGTH_ERROR: return Refuse(kLengthTitle, kLengthMessage);
    case ApiCode::CONTAIN_NG_WORD: return Refuse(kNgWordTitle, kNgWordMessage);
    default: return false;
  }
}

}  // namespace fk
