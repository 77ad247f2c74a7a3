/*
 * Works out local time by adding the offset from UTC to Unix seconds and then reckoning as if in
 * UTC. Seconds added by Advance count with either source.
 */
#include "server/state/clock.h"

#include <chrono>
#include <ctime>

namespace fk::server {

double Clock::PreciseNow() const {
  const std::chrono::duration<double> system = std::chrono::system_clock::now().time_since_epoch();
  return (m_source ? m_source() : system.count()) + static_cast<double>(m_advanced);
}

bool Clock::IsDaytime() const {
  constexpr int kSecondsPerHour = 3600, kDawn = 6, kDusk = 18;
  // 17:59:59 is second 64799 of the day and gives hour 17, still daytime.
  const int64_t hour = Local(Now()) % kSecondsPerDay / kSecondsPerHour;
  return hour >= kDawn && hour < kDusk;
}

std::string Clock::Format(int64_t time) const {
  const std::time_t local = Local(time);
  std::tm fields{};
  // The offset is already in, so localtime_r would add it twice.
  gmtime_r(&local, &fields);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%F %T", &fields)};
}

int64_t Clock::Local(int64_t time) const {
  if (m_utcOffset) return time + *m_utcOffset;
  const std::time_t moment = time;
  std::tm fields{};
  localtime_r(&moment, &fields);
  // The zone's offset at that very moment, so daylight saving is followed.
  return time + fields.tm_gmtoff;
}

}  // namespace fk::server
