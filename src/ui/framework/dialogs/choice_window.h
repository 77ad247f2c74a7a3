#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// A window that asks for OK or cancel. The first tap on either runs its action, drops the other's, and closes it.
class ChoiceWindow : public UIBase {
  FK_TYPE(ChoiceWindow);

 protected:
  // The actions hold until the next tap on either button.
  void SetChoices(Action onClickOk, Action onClickCancel);

 private:
  void OnClickOKButton() { Choose(m_onClickOk); }
  void OnClickCancelButton() { Choose(m_onClickCancel); }
  void Choose(Action& chosen);

  Action m_onClickOk, m_onClickCancel;
};

}  // namespace fk
