#pragma once

#include "engine/api.h"

namespace fk {

// The settings of a routine that feeds eased values to a callback, once a frame. A run takes a copy of them.
struct EasingAnimation {
  FK_TYPE(EasingAnimation);
  using Loop = Callback<void(float)>;

  // From 0 to 1. Without a duration or an `animLoop`, nothing is called at all.
  Routine StartAnimation(Action startAnim, Loop animLoop, Action finalize) const;
  Routine StartAnimation(Loop animLoop, Action finalize = {}) const;
  // From 1 to 0.
  Routine StartAnimationReverse(Action startAnim, Loop animLoop, Action finalize) const;
  Routine StartAnimationReverse(Loop animLoop, Action finalize = {}) const;

  AnimationCurve AnimCurve{{{0, 0}, {1, 1}}};
  float Duration = 1;
  float Delay = 0;
};

}  // namespace fk
