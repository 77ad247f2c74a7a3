/*
 * Fills the shared dialog and makes its actions wait for the closing. The static helpers create a
 * window and pass their arguments on, and the open methods all end in OpenWith, which sets up the
 * buttons, texts and sound before opening. A tap moves the chosen actions into OnClosedAction and
 * closes the window, so yes, no and OK all finish through the same event.
 */
#include "ui/framework/dialogs/ui_common_window.h"

#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

constexpr const char* kOkText = "ＯＫ";
constexpr const char* kCancelText = "キャンセル";

}  // namespace

FK_COMPONENT(UICommonWindow, UIBase) {
  FK_FIELDS(m_titleLabel, m_messageLabel, m_normalOpenSE, m_errorOpenSE, m_confirmObj, m_okButtonLabel, m_yesNoObj,
            m_yesButtonLabel, m_noButtonLabel);
  FK_HANDLERS(OnClickYes, OnClickNo, OnClickOk);
}

void UICommonWindow::ShowConfirm(std::string title, std::string message, Action onClosedAction, bool isErrorAlert) {
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Unowned([=](UICommonWindow* window) {
                                        // If no window arrives, the dialog is skipped and its
                                        // action does not run.
                                        if (window)
                                          window->OpenConfirmWindow(title, message, onClosedAction, isErrorAlert);
                                      }));
}

void UICommonWindow::ShowYesNo(std::string title, std::string message, Action onYesAction, Action onNoAction,
                               bool isErrorAlert) {
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Unowned([=](UICommonWindow* window) {
                                        if (window)
                                          window->OpenYesNoWindow(title, message, onYesAction, onNoAction,
                                                                  isErrorAlert);
                                      }));
}

void UICommonWindow::OpenConfirmWindow(Text title, Text message, Action onClosedAction, bool isErrorAlert) {
  OpenConfirmWindow(title, message, kOkText, std::move(onClosedAction), isErrorAlert);
}

void UICommonWindow::OpenConfirmWindow(Text title, Text message, Text okButtonText, Action onClosedAction,
                                       bool isErrorAlert) {
  // With one button there is nothing to choose, so the action is tied to the closing itself from
  // the start.
  OnClosedAction += std::move(onClosedAction);
  m_okButtonLabel->SetText(okButtonText);
  OpenWith(false, title, message, isErrorAlert);
}

void UICommonWindow::OpenYesNoWindow(Text title, Text message, Action onYesAction, Action onNoAction,
                                     bool isErrorAlert) {
  OpenYesNoWindow(title, message, kOkText, kCancelText, std::move(onYesAction), std::move(onNoAction), isErrorAlert);
}

void UICommonWindow::OpenYesNoWindow(Text title, Text message, Text yesButtonText, Text noButtonText,
                                     Action onYesAction, Action onNoAction, bool isErrorAlert) {
  // Yes and no wait in events of their own until a tap decides which of them joins OnClosedAction.
  OnYesAction += std::move(onYesAction);
  OnNoAction += std::move(onNoAction);
  m_yesButtonLabel->SetText(yesButtonText);
  m_noButtonLabel->SetText(noButtonText);
  OpenWith(true, title, message, isErrorAlert);
}

void UICommonWindow::OpenWith(bool hasTwoButtons, Text title, Text message, bool isErrorAlert) {
  // Both button groups are set on each opening, so that neither keeps its state from an earlier
  // one.
  m_confirmObj->SetActive(!hasTwoButtons);
  m_yesNoObj->SetActive(hasTwoButtons);
  SetLabels(title, message);
  // The sound is chosen before Open, so that it is in place for this opening.
  SetOpenSE(isErrorAlert);
  Open();
}

void UICommonWindow::SetLabels(Text title, Text message) {
  m_titleLabel->SetText(title);
  m_messageLabel->SetText(message);
}

// chosen is taken by value: it is a copy of the tapped event, so clearing the two members below
// does not empty it.
void UICommonWindow::Answer(Event<> chosen) {
  // A tap while the window is closing is ignored; otherwise a second answer could be added to the
  // first.
  if (IsClosing()) return;
  OnYesAction.Clear();
  OnNoAction.Clear();
  // For the OK button chosen is empty, which leaves just the action added on opening.
  OnClosedAction += Unowned(std::move(chosen));
  Close();
}

void UICommonWindow::OnDisable() {
  UIBase::OnDisable();
  // Drops actions that were not answered. The open methods add with +=, so leftovers would
  // otherwise run along with the next dialog's.
  OnYesAction.Clear();
  OnNoAction.Clear();
}

}  // namespace fk
