/*
 * Feeds a callback with values of a curve, once a frame, until the duration has passed. The public
 * methods differ in direction and in having a start action, and all lead to Run, a coroutine that
 * works on its own copies of its arguments.
 */
#include "ui/framework/widgets/easing_animation.h"

namespace fk {
namespace {

Routine Run(EasingAnimation settings, float from, float to, Action startAnim, EasingAnimation::Loop animLoop,
            Action finalize) {
  if (settings.Duration <= 0 || !animLoop) co_return;
  if (settings.Delay > 0) co_await Seconds(settings.Delay);
  const double startTime = Time::Now();
  startAnim();
  // With a Duration of 2, half a second in gives a progress of 0.25: the curve is read at 0.25
  // forwards and at 0.75 in reverse.
  for (float progress = 0; progress <= 1; progress = static_cast<float>(Time::Now() - startTime) / settings.Duration) {
    animLoop(settings.AnimCurve.Evaluate(Lerp(from, to, progress)));
    co_await NextFrame();
  }
  // The last frame rarely falls exactly on a progress of 1, so the end value is sent separately.
  animLoop(settings.AnimCurve.Evaluate(to));
  finalize();
}

}  // namespace

FK_RECORD(EasingAnimation) {
  FK_PROPERTY("m_animCurve", AnimCurve);
  FK_PROPERTY("m_duration", Duration);
  FK_PROPERTY("m_delay", Delay);
}

Routine EasingAnimation::StartAnimation(Action startAnim, Loop animLoop, Action finalize) const {
  return Run(*this, 0, 1, std::move(startAnim), std::move(animLoop), std::move(finalize));
}

Routine EasingAnimation::StartAnimation(Loop animLoop, Action finalize) const {
  return StartAnimation({}, std::move(animLoop), std::move(finalize));
}

Routine EasingAnimation::StartAnimationReverse(Action startAnim, Loop animLoop, Action finalize) const {
  return Run(*this, 1, 0, std::move(startAnim), std::move(animLoop), std::move(finalize));
}

Routine EasingAnimation::StartAnimationReverse(Loop animLoop, Action finalize) const {
  return StartAnimationReverse({}, std::move(animLoop), std::move(finalize));
}

}  // namespace fk
