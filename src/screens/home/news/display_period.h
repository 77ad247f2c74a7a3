#pragma once

#include <optional>

#include "app/util/date_time.h"
#include "net/client/server_timer.h"

namespace fk {

// Whether the server's clock is within a period, both ends included. A time that is not set leaves that end open.
inline bool IsDisplayPiriod(std::optional<DateTime> startTime, std::optional<DateTime> endTime) {
  const DateTime now = UnixTime::FromUnixTime(ServerTimer::Now());
  return startTime.value_or(now) <= now && now <= endTime.value_or(now);
}

}  // namespace fk
