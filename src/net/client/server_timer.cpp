/*
 * Estimates the server's time as the last accepted sample plus the whole seconds since then.
 * Replies feed UpdateServerTime, which keeps or replaces that one global sample.
 */
#include "net/client/server_timer.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/math.h"

namespace fk {
namespace {

struct Sample {
  int serverUnixTime = 0;
  double startupTime = 0;
  float latency = std::numeric_limits<float>::max();
  // Starts true so that the first sample is taken whatever its latency.
  bool isRequireUpdate = true;

  double Age() const { return Time::Real() - startupTime; }
};

}  // namespace

int ServerTimer::Now() {
  const Sample& last = Global<Sample>();
  // A sample of 1000 taken 2.7 seconds ago gives 1002.
  return ToInt(last.serverUnixTime + std::trunc(last.Age()));
}

void ServerTimer::UpdateServerTime(int serverTime, float latency) {
  Sample& last = Global<Sample>();
  // An equal latency does not replace a sample that is 10 seconds old or younger.
  if (!last.isRequireUpdate && last.Age() <= FORCE_UPDATE_INTERVAL_SEC && latency >= last.latency) return;
  // In double: a float holds a Unix time only to the nearest two minutes.
  last = {ToInt(serverTime - latency * 0.5), Time::Real(), latency, false};
}

void ServerTimer::SetRequireUpdateFlag() { Global<Sample>().isRequireUpdate = true; }

}  // namespace fk
