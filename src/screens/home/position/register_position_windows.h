#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// Explains why the position is about to be read.
class UIRegisterPositionWindow : public UIBase {
  FK_TYPE(UIRegisterPositionWindow);

 private:
  void OnClickOk() { Close(); }
};

// Says that no position could be read, and offers another try or the title.
class UIRegisterPositionErrorWindow : public UIBase {
  FK_TYPE(UIRegisterPositionErrorWindow);

 public:
  void Open() override;

  // Raised once the window has closed.
  Event<> OnRetryAction;

 private:
  void OnDisable() override;
  static std::string GetMessage();
  void OnClickRetry();
  void OnClickGoTitle();

  Ref<Label> m_messageLabel;
};

}  // namespace fk
