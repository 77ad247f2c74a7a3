/*
 * Sends a user code and password to the server to bring that account here. A success stores the
 * code first, then the nickname, then greets the player; the tap on that greeting tells the opener
 * and goes back to the start scene. A refusal for a wrong account or password keeps the window
 * open for another try.
 */
#include "screens/home/take_over/take_over_device_window.h"

#include "app/state/game_state_mgr.h"
#include "model/account/take_over_model.h"
#include "model/account/user_model.h"
#include "screens/home/take_over/take_over_dialogs.h"
#include "ui/framework/web/ui_web_view_window.h"

namespace fk {
namespace {

// Each value is the first of three text keys in a row: kRefused takes 300 to 302, kNotSaved 310 to
// 312.
enum DialogTexts { kRefused = 300, kNotSaved = 310 };

}  // namespace

FK_COMPONENT(TakeOverDeviceWindow, UIBase) {
  FK_FIELDS(m_switchOkButton, m_inputId, m_inputPassword);
  FK_HANDLERS(OnChangeInputId, OnChangeInputPassword, OnClickCloseButton, OnClickTakeOverButton,
              OnClickTakeoverInstructionsButton);
}

void TakeOverDeviceWindow::Open() {
  ClearInputText(false);
  UIBase::Open();
}

void TakeOverDeviceWindow::Close() {
  UIBase::Close();
  onCompleteTakeover = nullptr;
}

void TakeOverDeviceWindow::ClearInputText(bool passwordOnly) {
  if (!passwordOnly) m_inputId->SetValue("");
  m_inputPassword->SetValue("");
  UpdateOkButton();
}

void TakeOverDeviceWindow::OnClickTakeOverButton() {
  TakeOverModel::GetModel()->RequestTakeover(m_inputId->Value(), m_inputPassword->Value(),
                                             Bind(this, &TakeOverDeviceWindow::OnTakenOver),
                                             Bind(this, &TakeOverDeviceWindow::OnRefused));
}

void TakeOverDeviceWindow::OnTakenOver(const ResponseUserTakeoverData& reply) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a reply without the code fails its checks before this
  if (!TakeOverModel::GetModel()->SetUserCode(*reply.UserCode)) return OpenConfirmDialog(CATEGORY_NUM, kNotSaved);
  // The greeting reads the nickname from the user model, so it is set before the dialog opens. A
  // reply without one gives an empty name.
  UserModel::GetModel()->Self()->UpdateNickname(reply.Nickname.value_or(""));
  CompleteTakeoverDialog::Open(Bind(this, [this] {
    // Comes before Close(), which sets this callback to null.
    onCompleteTakeover();
    GameStateMgr::instance()->GoToStartScene();
    Close();
  }));
}

bool TakeOverDeviceWindow::OnRefused(const ResponseDataBase* reply) {
  const int status = reply ? reply->StatusCode : ApiCode::UNKNOWN;
  if (status != ApiCode::USER_NOT_FOUND && status != ApiCode::USER_TAKEOVER_ERROR) return false;
  // Keeps the user code, so that only the password has to be typed again.
  ClearInputText(true);
  OpenConfirmDialog(CATEGORY_NUM, kRefused);
  return true;
}

void TakeOverDeviceWindow::OnClickTakeoverInstructionsButton() {
  UIManagerHelper::OpenWebview(WebViewPage::TakeOverAccount);
}

}  // namespace fk
