#pragma once

#include "app/core/singleton.h"
#include "app/util/date_time.h"
#include "engine/reactive/reactive_value.h"
#include "net/client/api_define.h"

namespace fk {

// Whether it is day or night, by the server's clock in the device's time zone. Each species is stronger at one of them.
class GameTimer : public MonoSingleton<GameTimer> {
 public:
  // Both ends are inside. It may wrap past midnight.
  struct TimeRange {
    int StartHour;
    int StartMinute;
    int EndHour;
    int EndMinute;
  };

  static constexpr TimeRange DayTimeRange{6, 0, 17, 59};
  static constexpr TimeRange NightTimeRange{18, 0, 5, 59};
  static constexpr float TIME_CHECK_INTERVAL_SEC = 1;

  ReactiveValue<ApiDefine::PowerUpTimeType> PowerUpTimeType;

  static ApiDefine::PowerUpTimeType GetCurrentPowerUpTimeType();
  static bool IsInRange(const DateTime& date, const TimeRange& range);

 protected:
  void OnCreate() override;

 private:
  void CheckTime() { PowerUpTimeType.SetValue(GetCurrentPowerUpTimeType()); }
};

}  // namespace fk
