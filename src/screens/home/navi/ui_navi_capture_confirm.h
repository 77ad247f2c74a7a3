#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// Asks whether the area at the device's position shall become the player's home, and makes it so.
class UINaviCaptureConfirm : public UIBase {
  FK_TYPE(UINaviCaptureConfirm);

 public:
  void OnClickCaptureYes() { StartRoutine(CaptureCoroutine()); }
  void OnClickCaptureNo() { Close(); }

 private:
  Routine CaptureCoroutine();
};

}  // namespace fk
