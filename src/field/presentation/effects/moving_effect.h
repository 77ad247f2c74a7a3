#pragma once

#include "engine/tween/ease.h"
#include "field/presentation/effects/effect.h"

namespace fk {

// An effect that can glide to another place.
class MovingEffect : public GenericEffect {
  FK_TYPE(MovingEffect);

 public:
  void Move(Vec2 endPos, float duration, Callback<void(MovingEffect*)> onComplete = {});

  AnimationCurve moveCurv = AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace fk
