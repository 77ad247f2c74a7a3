/*
 * Runs the chosen one of two stored actions and then closes the window.
 */
#include "ui/framework/dialogs/choice_window.h"

namespace fk {

FK_COMPONENT(ChoiceWindow, UIBase) { FK_HANDLERS(OnClickOKButton, OnClickCancelButton); }

void ChoiceWindow::SetChoices(Action onClickOk, Action onClickCancel) {
  m_onClickOk = std::move(onClickOk);
  m_onClickCancel = std::move(onClickCancel);
}

void ChoiceWindow::Choose(Action& chosen) {
  if (IsClosing()) return;
  // chosen refers to one of the members cleared next, so its action is moved out first. Clearing
  // before the call also keeps any choices that the action sets.
  const Action action = std::exchange(chosen, {});
  SetChoices({}, {});
  action();
  Close();
}

}  // namespace fk
