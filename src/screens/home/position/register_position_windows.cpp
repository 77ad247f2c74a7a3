/*
 * Holds the two windows around reading the position: one to acknowledge beforehand, and one for
 * failure with a message that depends on the operating system. Retry closes the error window first
 * and raises its event afterwards.
 */
#include "screens/home/position/register_position_windows.h"

#include "app/state/game_state_mgr.h"
#include "net/client/api_define.h"
#include "ui/framework/text/text_setter.h"

namespace fk {
namespace {

constexpr int kErrorTexts = 151;
constexpr int kIosMessage = 2;
constexpr int kAndroidMessage = 5;

}  // namespace

FK_COMPONENT(UIRegisterPositionWindow, UIBase) { FK_HANDLERS(OnClickOk); }

FK_COMPONENT(UIRegisterPositionErrorWindow, UIBase) {
  FK_FIELDS(m_messageLabel);
  FK_HANDLERS(OnClickRetry, OnClickGoTitle);
}

void UIRegisterPositionErrorWindow::Open() {
  UIBase::Open();
  m_messageLabel->SetText(GetMessage());
}

void UIRegisterPositionErrorWindow::OnDisable() {
  UIBase::OnDisable();
  // Subscribers are dropped with each showing, so a window that is shown again doesn't call the
  // old ones.
  OnRetryAction.Clear();
}

std::string UIRegisterPositionErrorWindow::GetMessage() {
  switch (static_cast<ApiDefine::OS>(ApiDefine::GetOS())) {
    case ApiDefine::OS::Android: return MasterText(kErrorTexts, kAndroidMessage);
    case ApiDefine::OS::iOS: return MasterText(kErrorTexts, kIosMessage);
    case ApiDefine::OS::Windows: return "GPSの設定を有効にしてください.";
  }
  // Any other system gets an empty message.
  return {};
}

void UIRegisterPositionErrorWindow::OnClickRetry() {
  // A second tap during closing would add another handler and raise the retry twice.
  if (IsClosing()) return;
  OnClosedAction += Bind(this, [this] { OnRetryAction(); });
  Close();
}

void UIRegisterPositionErrorWindow::OnClickGoTitle() { GameStateMgr::instance()->GoToStartScene(); }

}  // namespace fk
