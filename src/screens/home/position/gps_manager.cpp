/*
 * Turns the location service on for one reading, polls it until it has started or the time is up,
 * and turns it off again. The outcome goes to one of two callbacks.
 */
#include "screens/home/position/gps_manager.h"

#include "app/core/define.h"
#include "app/core/logger.h"
#include "engine/platform/location.h"

namespace fk {
namespace {

constexpr float kPollSeconds = 0.25f;

LocationService& Service() { return Global<LocationService>(); }

}  // namespace

bool GPSManager::IsEnabledByUser() const { return Service().IsEnabledByUser(); }
float GPSManager::LastLatitude() const { return Service().LastData().latitude; }
float GPSManager::LastLongitude() const { return Service().LastData().longitude; }

Routine GPSManager::UpdateLocationCoroutine(OnLocated onSuccess, Action onError) {
  using enum LocationService::Status;
  // The wait keeps both callbacks out of the caller's own call, even when location is disabled.
  co_await NextFrame();
  if (!IsEnabledByUser()) {
    Logger::Warning("Enable Input Location.");
    co_return onError();
  }

  Service().Start();
  // The time waited is the sum of the quarter-second pauses, not a measured time.
  for (float waited = 0; Service().GetStatus() == Initializing && waited < Define::Map::LOCATION_UPDATE_TIME_OUT;
       waited += kPollSeconds) {
    co_await Seconds(kPollSeconds);
  }
  if (Service().GetStatus() == Running) {
    onSuccess(LastLatitude(), LastLongitude());
  } else {
    onError();
  }
  // Stopping last lets the position be read while the service runs. A new reading requested from a
  // callback is not cut off, since it waits a frame before its own start.
  Service().Stop();
}

}  // namespace fk
