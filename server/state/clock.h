#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fk::server {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// The server's time and calendar. Any thread may use it.
class Clock {
 public:
  using Source = std::function<double()>;

  // Without a source it is the system's clock, and without an offset (seconds east of UTC) the system's time zone.
  Clock(Source source, std::optional<int> utcOffset) : m_source(std::move(source)), m_utcOffset(utcOffset) {}

  // Unix seconds.
  int64_t Now() const { return static_cast<int64_t>(PreciseNow()); }
  double PreciseNow() const;
  void Advance(int64_t seconds) { m_advanced += seconds; }

  // The number of a moment's local day; it grows by one at each midnight.
  int Day(int64_t time) const { return static_cast<int>(Local(time) / kSecondsPerDay); }
  int Today() const { return Day(Now()); }
  // From 06:00 to 17:59, local time.
  bool IsDaytime() const;
  // "2025-03-31 17:05:00", local time.
  std::string Format(int64_t time) const;

 private:
  int64_t Local(int64_t time) const;

  Source m_source;
  std::optional<int> m_utcOffset;
  std::atomic<int64_t> m_advanced = 0;
};

}  // namespace fk::server
