#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

// An invisible window that gives a new player a home area where they stand, and closes once they have one.
class UIRegisterPositionController : public UIBase {
  FK_TYPE(UIRegisterPositionController);

 public:
  void Open() override;

 private:
  void GetPosition();
  void SuccessGetPosition(float lat, float lon);
  void FailedGetPosition();
  void InvalidPosition();
  void DefaultPositionCapture();
  void RequestCapture(float lat, float lon);
};

}  // namespace fk
