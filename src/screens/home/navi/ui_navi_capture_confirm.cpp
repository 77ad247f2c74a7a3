/*
 * Captures the area at the device's last read position once the player agrees. The routine sends
 * the request, waits for its answer, then plays the sound, changes to the home scene and closes
 * the window.
 */
#include "screens/home/navi/ui_navi_capture_confirm.h"

#include "app/audio/audio_manager.h"
#include "app/state/game_state_mgr.h"
#include "model/map/navi_model.h"
#include "screens/home/position/gps_manager.h"

namespace fk {

FK_COMPONENT(UINaviCaptureConfirm, UIBase) { FK_HANDLERS(OnClickCaptureYes, OnClickCaptureNo); }

Routine UINaviCaptureConfirm::CaptureCoroutine() {
  Flag captured;
  NaviModel::GetModel()->RequestCapture(GPSManager::instance()->LastLatitude(), GPSManager::instance()->LastLongitude(),
                                        captured.Setter());
  // The request's callback sets the flag; until then neither the sound nor the scene change
  // happens.
  co_await captured;
  AudioManager::Play(Define::Sound::CaptureArea);
  GameStateMgr::instance()->ChangeScene(Define::Scene::HOME, nullptr, /*isWhiteFade=*/true);
  Close();
}

}  // namespace fk
