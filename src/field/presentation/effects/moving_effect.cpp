/*
 * Glides the node along moveCurv for as long as the rental lasts; returning the effect midway
 * stops the tween, and onComplete is not called.
 */
#include "field/presentation/effects/moving_effect.h"

#include "engine/api.h"

namespace fk {

FK_COMPONENT(MovingEffect, GenericEffect) { FK_FIELDS(moveCurv); }

void MovingEffect::Move(Vec2 endPos, float duration, Callback<void(MovingEffect*)> onComplete) {
  Tween::Move(Rental(), GetNode(), endPos, duration)
      .SetEase(moveCurv)
      .OnComplete([this, onComplete] { onComplete(this); })
      .Play();
}

}  // namespace fk
