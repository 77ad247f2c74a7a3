/*
 * Turns a progress or a time into an eased value, by formula or by a curve of keys. The formulas
 * are written in their "in" form, which Evaluate mirrors for "out" and halves and joins for "in
 * and out". ParseField sorts a curve's keys by time, the order in which AnimationCurve::Evaluate
 * searches them.
 */
#include "engine/tween/ease.h"

#include "engine/scene/schema.h"

namespace fk {
namespace {

// After Linear, the eases come in families of three: in, out, and in and out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Parabolas that meet at height 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third
// 0.0625 + 0.9375.
float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float center, float floor) { return (t * kSpan - center) * (t * kSpan - center) + floor; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
  const float t = Clamp01(progress);
  // Some formulas miss the ends, such as Expo with 2^-10 at 0, so the ends bypass them.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // OutCubic is 8: index 7 gives family 2, Cubic, and remainder 1, so progress 0.5 yields 1 -
  // 0.125 = 0.875.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0: return EaseIn(family, t);
    case 1: return 1 - EaseIn(family, 1 - t);
    default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly after `time`, so the span below is above 0 even where keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = next[-1];
  const float span = next->time - from.time, t = (time - from.time) / span, rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

void ParseField(AnimationCurve& curve, const FieldSource& source) {
  curve.keys.clear();
  for (const std::string_view key : SplitWords(source.text)) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(key, ",")) ParseField(numbers.emplace_back(), source.WithText(word));
    if (numbers.size() != 2 && numbers.size() != 4) source.WithText(key).Fail("is not a key of a curve");
    // Left out tangents become 0, which makes the curve flat at that key.
    numbers.resize(4);
    curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  // Stable, so that keys of one time keep their written order: "1,0 1,5" jumps from 0 to 5 at time
  // 1.
  std::ranges::stable_sort(curve.keys, {}, &AnimationCurve::Key::time);
}

}  // namespace fk
