#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "field/presentation/effects/effect.h"

namespace fk {

// A damage or heal amount, whose digits hop up from right to left and then fall away together.
class NumberEffect : public Effect {
  FK_TYPE(NumberEffect);

 public:
  // Shows the last four digits, with the sprites named by the prefix and a digit.
  void SetNumberAndPlay(const std::string& spritePrefix, uint32_t num);
  void EnableDigits(bool fourth, bool third, bool second, bool first);

 private:
  void OnCreate() override;
  Tween CreateJumpSeq(float delay, Sprite* sprite);
  Tween CreateDropSeq(std::vector<Ref<Sprite>> sprites);

  Ref<Sprite> m_digit1, m_digit2, m_digit3, m_digit4;  // from the units to the thousands
  AnimationCurve m_bounceCurve;
  float m_appearTime = 0;
  float m_bounceHeight = 0;
  float m_bounceDuration = 0;
  float m_fadeSpeed = 0;  // in seconds
  float m_dropHeight = 0;
  float m_animDelay = 0;
  Vec2 m_midDigitPos, m_digitDistance;
  Lifetime m_play;
};

// The move points that are left at the end of a route being drawn.
class MoveRemainingEffect : public Effect {
  FK_TYPE(MoveRemainingEffect);

 public:
  static constexpr char SPRITE_NAME_PREFIX[] = "move_";

  // Above 99 the digits keep what they show.
  void SetNumberAndPlay(uint32_t num);

 private:
  void OnCreate() override;

  Ref<Sprite> m_leftDigit, m_rightDigit;
  Vec2 m_midDigitPos, m_digitDistance;
};

// Shows the sprite of that prefix and number at its own size.
void ShowDigit(Sprite* sprite, const std::string& prefix, int64_t digit);

}  // namespace fk
