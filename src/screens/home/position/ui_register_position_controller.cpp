/*
 * Leads the player from an explanation to a registered home area. The position is read and then
 * checked with the server. A usable one is captured directly, while an unusable one is replaced by
 * the default position from the same check. A failed reading opens the error window, whose retry
 * leads back to GetPosition.
 */
#include "screens/home/position/ui_register_position_controller.h"

#include "model/map/navi_model.h"
#include "screens/home/position/gps_manager.h"
#include "screens/home/position/register_position_windows.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_COMPONENT(UIRegisterPositionController, UIBase) {}

void UIRegisterPositionController::Open() {
  UIBase::Open();
  OpenUIThen(ResourceId::RegisterPositionWindow, Bind(this, &UIRegisterPositionController::GetPosition));
}

void UIRegisterPositionController::GetPosition() {
  GPSManager::instance()->UpdateLocation(Bind(this, &UIRegisterPositionController::SuccessGetPosition),
                                         Bind(this, &UIRegisterPositionController::FailedGetPosition));
}

void UIRegisterPositionController::SuccessGetPosition(float lat, float lon) {
  const auto onChecked = [=, this](const ResponseNaviCheckCaptureData&) {
    // The verdict is taken from the model rather than from the response, so it is read only inside
    // this callback, after the check has been answered.
    if (!NaviModel::GetModel()->CheckCaptureInfo().CanCapture) return InvalidPosition();
    RequestCapture(lat, lon);
  };
  NaviModel::GetModel()->RequestCheckCapture(lat, lon, Bind(this, onChecked), nullptr, true);
}

void UIRegisterPositionController::FailedGetPosition() {
  const auto open = [this](UIRegisterPositionErrorWindow* window) {
    if (!window) return;
    // Each retry starts a complete new reading, so the player can fail and retry any number of
    // times.
    window->OnRetryAction += Bind(this, &UIRegisterPositionController::GetPosition);
    window->Open();
  };
  UIManager::CreateUI<UIRegisterPositionErrorWindow>(ResourceId::RegisterPositionErrorWindow, Bind(this, open));
}

void UIRegisterPositionController::InvalidPosition() {
  OpenUIThen(ResourceId::RegisterInvalidPositionWindow,
             Bind(this, &UIRegisterPositionController::DefaultPositionCapture));
}

void UIRegisterPositionController::DefaultPositionCapture() {
  // The default coordinates come from the check that refused the device's position, so this may
  // only run after one.
  const NaviModelCheckCaptureInfo check = NaviModel::GetModel()->CheckCaptureInfo();
  RequestCapture(check.DefaultLatitude, check.DefaultLongitude);
}

void UIRegisterPositionController::RequestCapture(float lat, float lon) {
  // Both ways to a home area end here, and the controller stays open until the capture is
  // answered.
  NaviModel::GetModel()->RequestCapture(lat, lon, Bind(this, [this](const ResponseNaviCaptureData&) { Close(); }));
}

}  // namespace fk
