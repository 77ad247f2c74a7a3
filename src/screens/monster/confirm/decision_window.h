#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// A dialog that reports OK or cancel, once, and then closes.
class DecisionWindow : public UIBase {
  FK_TYPE(DecisionWindow);

 public:
  enum class SelectedEvent { Invalid, Ok, Cancel };

  // Sets OnSelected to a handler that ignores Cancel.
  void WhenOk(Action onOk);

  Callback<void(SelectedEvent)> OnSelected;

 private:
  void OnClickOkButton() { Decide(SelectedEvent::Ok); }
  void OnClickCancelButton() { Decide(SelectedEvent::Cancel); }
  void Decide(SelectedEvent decision);
};

}  // namespace fk
