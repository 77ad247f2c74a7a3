/*
 * Shows the user code kept on this device and a masked form of the take-over password held by the
 * user model. InitUI fills the texts on opening and again after the password window reports a
 * change, so both paths show the same state. Other buttons copy the code, open the instructions or
 * leave.
 */
#include "screens/home/take_over/take_over_setting_window.h"

#include "engine/platform/platform.h"
#include "model/account/user_model.h"
#include "model/storage/local_data_model.h"
#include "screens/home/take_over/input_take_over_password_window.h"
#include "screens/home/take_over/take_over_dialogs.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

std::string GetUserCode() {
  std::string code = LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode);
  // Only logs: the empty code is still returned to the caller.
  if (code.empty()) Log::Error("GetUserCode() >> user_code is null.");
  return code;
}

// Gives one asterisk for each counted character, so "abcd" shows as "****" and the password itself
// never reaches the label.
std::string ConvertPasswordString(const std::string& password) { return std::string(CountCharacters(password), '*'); }

}  // namespace

FK_COMPONENT(TakeOverSettingWindow, UIBase) {
  FK_FIELDS(m_userCodeText, m_passwordText, m_emptyPasswordText);
  FK_HANDLERS(OnClickCloseButton, OnClickReturnButton, OnClickSetPasswordButton, OnClickCopyToClipbordId,
              OnClickTakeoverInstructionsButton);
}

void TakeOverSettingWindow::Open() {
  InitUI();
  UIBase::Open();
}

void TakeOverSettingWindow::InitUI() {
  m_userCodeText.ExecTextSetterFormat(GetUserCode());
  const std::string password = UserModel::GetModel()->Self()->TakeoverPassword;
  // An empty password means that none is set, so the text for that case is used in place of the
  // mask.
  if (password.empty()) return m_emptyPasswordText.ExecTextSetter();
  m_passwordText.ExecTextSetterFormat(ConvertPasswordString(password));
}

// Unlike OnClickCloseButton, this also runs the opener's callback, once the window has been told
// to close.
void TakeOverSettingWindow::OnClickReturnButton() {
  Close();
  onClickReturnButtonEvent();
}

void TakeOverSettingWindow::OnClickSetPasswordButton() {
  const auto open = [this](InputTakeOverPasswordWindow* window) {
    if (!window) return;
    // Set for each window that is created, because the password window drops it on closing.
    window->onReturnWindow = Bind(this, &TakeOverSettingWindow::InitUI);
    window->Open();
  };
  UIManager::CreateUI<InputTakeOverPasswordWindow>(ResourceId::InputTakeOverPasswordWindow, Bind(this, open));
}

void TakeOverSettingWindow::OnClickCopyToClipbordId() {
  Global<Platform>().SetClipboard(GetUserCode());
  CopyTakeOverIdNotifyDialog::Open();
}

void TakeOverSettingWindow::OnClickTakeoverInstructionsButton() {
  UIManagerHelper::OpenWebview(WebViewPage::TakeOverAccount);
}

}  // namespace fk
