/*
 * Takes a new take-over password in two inputs and sends it to the server. Typing only refreshes
 * the OK button; the tap on OK compares the inputs and sends the request. A success updates the
 * user model, tells the opener and closes, while a refusal empties both inputs for another try.
 */
#include "screens/home/take_over/input_take_over_password_window.h"

#include "model/account/take_over_model.h"
#include "model/account/user_model.h"
#include "screens/home/take_over/take_over_dialogs.h"

namespace fk {
namespace {

enum DialogTexts { kWrongLength = 200, kInvalidCharacter = 300, kInputsDiffer = 400 };

}  // namespace

FK_COMPONENT(InputTakeOverPasswordWindow, UIBase) {
  FK_FIELDS(m_switchOkButton, m_inputPassword1, m_inputPassword2);
  FK_HANDLERS(OnChangeInputPassword, OnClickCancelButton, OnClickOkButton);
}

void InputTakeOverPasswordWindow::Open() {
  ClearInputText();
  UIBase::Open();
}

void InputTakeOverPasswordWindow::Close() {
  UIBase::Close();
  onReturnWindow = nullptr;
}

void InputTakeOverPasswordWindow::ClearInputText() {
  m_inputPassword1->SetValue("");
  m_inputPassword2->SetValue("");
  UpdateOkButton();
}

// The contents are compared only on OK.
bool InputTakeOverPasswordWindow::CheckInputPassword() const {
  // Two inputs of four characters each enable OK even if they differ, as "abcd" and "abce" do; the
  // tap then opens the kInputsDiffer dialog and keeps what was typed.
  const size_t length = CountCharacters(m_inputPassword1->Value());
  return length > 0 && length == CountCharacters(m_inputPassword2->Value());
}

void InputTakeOverPasswordWindow::OnClickOkButton() {
  if (m_inputPassword1->Value() != m_inputPassword2->Value()) return OpenConfirmDialog(CATEGORY_NUM, kInputsDiffer);
  const auto onChanged = [this](const ResponseUserSetTakeoverPasswordData& reply) {
    UserModel::GetModel()->Self()->UpdateInfo(reply);
    // Must run before Close(), which drops the callback, and after UpdateInfo(), so that the
    // opener reads the new password from the model.
    onReturnWindow();
    Close();
  };
  TakeOverModel::GetModel()->RequestSetTakeoverPassword(m_inputPassword1->Value(), Bind(this, onChanged),
                                                        Bind(this, &InputTakeOverPasswordWindow::OnRefused));
}

bool InputTakeOverPasswordWindow::OnRefused(const ResponseDataBase* reply) {
  ClearInputText();
  // A missing reply counts as UNKNOWN and so returns false, as any status without its own text
  // here does.
  switch (reply ? reply->StatusCode : ApiCode::UNKNOWN) {
    case ApiCode::PASSWORD_INVALID_CHARACTER: OpenConfirmDialog(CATEGORY_NUM, kInvalidCharacter); return true;
    case ApiCode::CHARACTERS_LENGTH_ERROR: OpenConfirmDialog(CATEGORY_NUM, kWrongLength); return true;
    default: return false;
  }
}

}  // namespace fk
