/*
 * Turns a held press into a growing stream of clicks. A press clicks once and restarts the timing;
 * after the wait, each frame adds to a fractional counter, whose whole part goes out as clicks.
 */
#include "screens/shop/streak_clicker/streak_clicker.h"

#include <cmath>

namespace fk {

FK_COMPONENT(StreakClicker, Component) { FK_FIELDS(m_streakWait, m_streakCurve); }

void StreakClicker::OnDisable() {
  m_isMousePress = false;
  ResetStreak();
}

void StreakClicker::ResetStreak() {
  m_clickStartTime = Time::Now();
  m_streakCounter = 0;
}

void StreakClicker::OnPress(bool isDown) {
  m_isMousePress = isDown;
  // OnDragOut clears this flag and nothing else sets it, so a new press has to.
  if (isDown) m_isMouseOver = true;
  ResetStreak();
  if (isDown) Click(1);
}

void StreakClicker::Update() {
  if (m_isMousePress && m_isMouseOver) {
    CheckStreakClick();
  } else if (m_streakCounter > 0) {
    m_streakCounter = 0;
  }
}

void StreakClicker::CheckStreakClick() {
  const auto held = static_cast<float>(Time::Now() - m_clickStartTime);
  if (held < m_streakWait) return;
  m_streakCounter += m_streakCurve.Evaluate(held - m_streakWait);
  // Strictly more than one, so that a steady click a frame comes out as two every other frame.
  if (m_streakCounter <= 1) return;
  // At 1.4 one click goes out and 0.4 stays for the next frame, so fractions are not lost.
  const float clicks = std::floor(m_streakCounter);
  m_streakCounter -= clicks;
  Click(static_cast<int>(clicks));
}

void StreakClicker::Click(int count) const {
  if (m_onClickEvent) m_onClickEvent(count);
}

}  // namespace fk
