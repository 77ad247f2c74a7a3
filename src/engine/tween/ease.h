#pragma once

#include <vector>

#include "engine/core/enum.h"

namespace fk {

struct FieldSource;

FK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

// The eased progress; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float progress);

// Keyframes joined by cubic Hermite segments, and flat beyond the first and the last.
struct AnimationCurve {
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  float Evaluate(float time) const;

  std::vector<Key> keys;  // in the order of time
};

// Keys separated by blanks, each "time,value" or "time,value,inTangent,outTangent".
void ParseField(AnimationCurve& curve, const FieldSource& source);

}  // namespace fk
