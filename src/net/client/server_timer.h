#pragma once

namespace fk {

// The server's clock, kept from the times in its replies.
namespace ServerTimer {

inline constexpr int FORCE_UPDATE_INTERVAL_SEC = 10;

// Unix seconds. Before the first reply it counts from 0.
int Now();
// Takes the sample if it came back faster than the last one, or if that one is stale.
void UpdateServerTime(int serverTime, float latency);
void SetRequireUpdateFlag();

}  // namespace ServerTimer

}  // namespace fk
