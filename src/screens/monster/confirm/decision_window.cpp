/*
 * Passes the player's decision to OnSelected and closes the window.
 */
#include "screens/monster/confirm/decision_window.h"

namespace fk {

FK_COMPONENT(DecisionWindow, UIBase) { FK_HANDLERS(OnClickOkButton, OnClickCancelButton); }

void DecisionWindow::WhenOk(Action onOk) {
  OnSelected = Unowned([onOk](SelectedEvent decision) {
    if (decision == SelectedEvent::Ok) onOk();
  });
}

void DecisionWindow::Decide(SelectedEvent decision) {
  // A second click during closing is dropped, so the handler runs once.
  if (IsClosing()) return;
  OnSelected(decision);
  Close();
}

}  // namespace fk
