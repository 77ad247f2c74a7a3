#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animated.h"
#include "engine/animation/animated_property.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace fk {

// Moves one property of its node between two values for as long as it is enabled. A tweener that plays once disables
// itself at its end.
class Tweener : public Animated {
  FK_TYPE(Tweener);

 public:
  FK_NESTED_ENUM(Style, Once, Loop, PingPong);

  // Both enable the tweener, which goes on from where it is.
  void PlayForward() { Play(false); }
  void PlayReverse() { Play(true); }
  // Shows the value that the current direction starts from; the delay begins again.
  void ResetToBeginning();

  Style style = Style::Once;
  Ease ease = Ease::Linear;
  float duration = 1;
  float delay = 0;
  Event<> onFinished;

 protected:
  explicit Tweener(std::string_view propertyName) : m_propertyName(propertyName) {}
  virtual AnimatedProperty::Numbers ValueAt(float easedProgress) const = 0;

 private:
  void OnEnable() override { Apply(); }
  void Validate() const override { FindProperty(); }
  void Advance(float seconds) override;
  void Play(bool isReverse);
  void Apply();
  AnimatedProperty FindProperty() const;

  std::string_view m_propertyName;
  std::optional<AnimatedProperty> m_property;
  float m_progress = 0;  // from 1 to 2 is the way back of a ping-pong
  float m_waited = 0;
  bool m_isReverse = false;
};

// A tweener between two values of one type.
template <class Value>
class TweenerOf : public Tweener {
 public:
  Value from;
  Value to;

 protected:
  TweenerOf(std::string_view propertyName, Value neutral) : Tweener(propertyName), from(neutral), to(neutral) {}

 private:
  static AnimatedProperty::Numbers NumbersOf(float value) { return {value}; }
  static AnimatedProperty::Numbers NumbersOf(Vec2 value) { return {value.x, value.y}; }
  static AnimatedProperty::Numbers NumbersOf(Color value) { return {value.r, value.g, value.b, value.a}; }
  AnimatedProperty::Numbers ValueAt(float easedProgress) const override {
    return NumbersOf(Lerp(from, to, easedProgress));
  }
};

class TweenPosition : public TweenerOf<Vec2> {
  FK_TYPE(TweenPosition);

 public:
  TweenPosition() : TweenerOf("at", {0, 0}) {}
};

class TweenScale : public TweenerOf<Vec2> {
  FK_TYPE(TweenScale);

 public:
  TweenScale() : TweenerOf("scale", {1, 1}) {}
};

class TweenRotation : public TweenerOf<float> {
  FK_TYPE(TweenRotation);

 public:
  TweenRotation() : TweenerOf("rotation", 0) {}
};

class TweenAlpha : public TweenerOf<float> {
  FK_TYPE(TweenAlpha);

 public:
  TweenAlpha() : TweenerOf("alpha", 1) {}
};

class TweenColor : public TweenerOf<Color> {
  FK_TYPE(TweenColor);

 public:
  TweenColor() : TweenerOf("color", Color::White()) {}
};

}  // namespace fk
