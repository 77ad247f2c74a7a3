#pragma once

#include <string>

#include "ui/framework/windows/ui_base.h"

namespace fk {

// The shared dialog: a title, a message, and either one button or a yes and a no. Its actions run once it has closed.
class UICommonWindow : public UIBase {
  FK_TYPE(UICommonWindow);

 public:
  using Text = const std::string&;

  // Create the common window and open it in the same way.
  static void ShowConfirm(std::string title, std::string message, Action onClosedAction = {},
                          bool isErrorAlert = false);
  static void ShowYesNo(std::string title, std::string message, Action onYesAction, Action onNoAction = {},
                        bool isErrorAlert = false);

  void OpenConfirmWindow(Text title, Text message, Action onClosedAction, bool isErrorAlert);
  void OpenConfirmWindow(Text title, Text message, Text okButtonText, Action onClosedAction, bool isErrorAlert);
  void OpenYesNoWindow(Text title, Text message, Action onYesAction, Action onNoAction, bool isErrorAlert);
  void OpenYesNoWindow(Text title, Text message, Text yesButtonText, Text noButtonText, Action onYesAction,
                       Action onNoAction, bool isErrorAlert);
  void SetLabels(Text title, Text message);
  void SetOpenSE(bool isErrorAlert) { UIBase::SetOpenSE(isErrorAlert ? m_errorOpenSE : m_normalOpenSE); }

  Event<> OnYesAction;
  Event<> OnNoAction;

 private:
  void OnDisable() override;
  void OpenWith(bool hasTwoButtons, Text title, Text message, bool isErrorAlert);
  void OnClickYes() { Answer(OnYesAction); }
  void OnClickNo() { Answer(OnNoAction); }
  void OnClickOk() { Answer({}); }
  void Answer(Event<> chosen);

  Ref<Label> m_titleLabel, m_messageLabel;
  Define::Sound m_normalOpenSE = Define::Sound::OpenWindow;
  Define::Sound m_errorOpenSE = Define::Sound::ErrorAlert;
  Ref<Node> m_confirmObj, m_yesNoObj;
  Ref<Label> m_okButtonLabel, m_yesButtonLabel, m_noButtonLabel;
};

}  // namespace fk
