#pragma once

#include <cstdint>
#include <memory>

namespace fk {

// How long a monster must rest after acting. Its view counts it down, and only while the monster is idle.
class ActionTimer {
 public:
  static constexpr float LOCK_DURATION = 5;

  void Start() { m_waitTime = LOCK_DURATION; }
  void Update(float dt) { m_waitTime -= dt; }
  void Reset() { m_waitTime = 0; }
  bool IsLocked() const { return m_waitTime > 0; }
  // From 1 down to 0, or a little below.
  float waitPercent() const { return m_waitTime / LOCK_DURATION; }

 private:
  float m_waitTime = 0;
};

// One timer for each monster id, for as long as the application runs.
namespace ActionTimerMgr {
std::shared_ptr<ActionTimer> GetTimer(uint32_t monsterId);
void ResetAll();
}  // namespace ActionTimerMgr

}  // namespace fk
