#pragma once

#include "engine/api.h"

namespace fk {

// Makes a button click once when pressed and then, while it is held, ever faster. The handler gets the clicks to apply.
class StreakClicker : public Component, public PointerHandler {
  FK_TYPE(StreakClicker);

 public:
  void SetClickEvent(Callback<void(int)> handler) { m_onClickEvent = std::move(handler); }
  void ResetStreak();

  void OnPress(bool isDown) override;
  // A finger that slides off the button stops the repetition until it is pressed again.
  void OnDragOut() override { m_isMouseOver = false; }

 private:
  void OnDisable() override;
  void Update() override;
  void CheckStreakClick();
  void Click(int count) const;

  // Hold time before the repetition starts.
  float m_streakWait = 0.1f;
  // Clicks added each frame, by the time held after the wait: from none to one a frame over the first second.
  AnimationCurve m_streakCurve{{{0, 0}, {1, 1}}};
  double m_clickStartTime = 0;
  float m_streakCounter = 0;
  bool m_isMouseOver = false;
  bool m_isMousePress = false;
  Callback<void(int)> m_onClickEvent;
};

}  // namespace fk
