/*
 * Turns the server's time into day, night or neither, once on creation and then at a fixed
 * interval, and publishes it through a reactive value.
 */
#include "model/monster/game_timer.h"

#include "engine/reactive/timer.h"
#include "net/client/server_timer.h"

namespace fk {

ApiDefine::PowerUpTimeType GameTimer::GetCurrentPowerUpTimeType() {
  const DateTime now = UnixTime::FromUnixTime(ServerTimer::Now());
  if (IsInRange(now, DayTimeRange)) return ApiDefine::PowerUpTimeType::Day;
  return IsInRange(now, NightTimeRange) ? ApiDefine::PowerUpTimeType::Night : ApiDefine::PowerUpTimeType::None;
}

bool GameTimer::IsInRange(const DateTime& date, const TimeRange& range) {
  const std::pair time(date.Hour(), date.Minute());
  const std::pair start(range.StartHour, range.StartMinute);
  const std::pair end(range.EndHour, range.EndMinute);
  // With a start later than the end, either half is enough: for 18:00 to 5:59, 23:10 passes the
  // first test and 2:30 the second.
  return start < end ? start <= time && time <= end : start <= time || time <= end;
}

void GameTimer::OnCreate() {
  CheckTime();
  Timer::Every(this, TIME_CHECK_INTERVAL_SEC, [this] { CheckTime(); });
}

}  // namespace fk
