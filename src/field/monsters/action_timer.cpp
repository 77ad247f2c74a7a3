/*
 * Hands out one shared timer per monster id, created on first request, so a lock outlasts the view
 * that shows it.
 */
#include "field/monsters/action_timer.h"

#include <map>

#include "engine/core/global.h"

namespace fk {
namespace {

struct ActionTimers {
  std::map<uint32_t, std::shared_ptr<ActionTimer>> byMonsterId;
};

}  // namespace

std::shared_ptr<ActionTimer> ActionTimerMgr::GetTimer(uint32_t monsterId) {
  auto& timer = Global<ActionTimers>().byMonsterId[monsterId];
  if (!timer) timer = std::make_shared<ActionTimer>();
  return timer;
}

void ActionTimerMgr::ResetAll() {
  // Views may still hold these timers, so they are unlocked as well as dropped.
  for (const auto& [id, timer] : std::exchange(Global<ActionTimers>().byMonsterId, {})) timer->Reset();
}

}  // namespace fk
