#pragma once

#include "app/core/singleton.h"
#include "engine/api.h"

namespace fk {

// Reads the device's position once, leaving the location service off in between.
class GPSManager : public MonoSingleton<GPSManager> {
 public:
  using OnLocated = Callback<void(float lat, float lon)>;

  bool IsEnabledByUser() const;
  float LastLatitude() const;
  float LastLongitude() const;

  // Calls exactly one of the two, in a later frame.
  void UpdateLocation(OnLocated onSuccess, Action onError) {
    StartRoutine(UpdateLocationCoroutine(std::move(onSuccess), std::move(onError)));
  }

 private:
  Routine UpdateLocationCoroutine(OnLocated onSuccess, Action onError);
};

}  // namespace fk
