/*
 * Builds small routines that wait or poll, then run a final callback. AnimationCoroutine feeds a
 * progress value to a callback frame by frame, and both curve variants reach it through
 * AnimateAlong, which sends that progress through a curve first.
 */
#include "app/tasks/coroutine_util.h"

#include "engine/core/clock.h"

namespace fk::CoroutineUtil {
namespace {

Routine AnimateAlong(std::optional<AnimationCurve> curve, bool isReversed, float delay, float duration,
                     EachFrame cbEachFrame, Action cbFinalize) {
  // Without a curve there is nothing to evaluate: cbEachFrame is not called, and the zero wait
  // leads straight to the finalizer.
  if (!curve) return WaitCoroutine(0, std::move(cbFinalize));
  // Captures by value, because the routine goes on after this function has returned. Reversed, a
  // progress of 0.25 reads the curve at 0.75.
  const auto alongCurve = [=](float progress) {
    return cbEachFrame(curve->Evaluate(isReversed ? 1 - progress : progress));
  };
  return AnimationCoroutine(delay, duration, Unowned(alongCurve), std::move(cbFinalize));
}

}  // namespace

Routine WaitCoroutine(float time, Action cbFinalize) {
  if (time <= 0) co_return cbFinalize();
  co_await Seconds(time);
  cbFinalize();
  co_await NextFrame();
}

Routine OneFrameSleep(Action cbComplete) {
  co_await NextFrame();
  cbComplete();
}

Routine TimeoutCoroutine(float time, Predicate cbEachFrame, Action cbFinalize) {
  if (time <= 0) co_return cbFinalize();
  const double endTime = Time::Real() + time;
  for (bool isBreak = false; !isBreak && Time::Real() <= endTime;) {
    isBreak = cbEachFrame();
    co_await NextFrame();
  }
  // Reached both on success and on timeout, so the finalizer cannot tell which of them happened.
  cbFinalize();
  co_await NextFrame();
}

Routine WaitFinalizeCoroutine(RoutineHandle routine, Action cbFinalize) {
  co_await routine;
  cbFinalize();
}

Routine WaitTriggerCoroutine(Predicate cbEachFrame, Action cbFinalize) {
  for (bool isBreak = false; !isBreak;) {
    isBreak = cbEachFrame();
    co_await NextFrame();
  }
  cbFinalize();
  co_await NextFrame();
}

Routine AnimationCoroutine(float delay, float duration, EachFrame cbEachFrame, Action cbFinalize) {
  if (delay == 0 && duration == 0) co_return cbFinalize();
  co_await Seconds(delay);
  const double startTime = Time::Now();
  bool isBreak = cbEachFrame(0);
  co_await NextFrame();
  while (!isBreak && duration > 0 && Time::Now() <= startTime + duration) {
    // The loop condition keeps a zero duration away from this division. With a duration of 2, half
    // a second after the start gives 0.25.
    isBreak = cbEachFrame(static_cast<float>((Time::Now() - startTime) / duration));
    co_await NextFrame();
  }
  // The last value in the loop can fall short of 1, so the end is delivered here, after an early
  // break too.
  cbEachFrame(1);
  cbFinalize();
  co_await NextFrame();
}

Routine AnimationCurveCoroutine(float delay, float duration, std::optional<AnimationCurve> curve, EachFrame cbEachFrame,
                                Action cbFinalize) {
  return AnimateAlong(std::move(curve), false, delay, duration, std::move(cbEachFrame), std::move(cbFinalize));
}

Routine AnimationCurveCoroutineReverse(float delay, float duration, std::optional<AnimationCurve> curve,
                                       EachFrame cbEachFrame, Action cbFinalize) {
  return AnimateAlong(std::move(curve), true, delay, duration, std::move(cbEachFrame), std::move(cbFinalize));
}

Routine ClockSignal(float interval, Action callback) {
  // Has no end of its own and runs until it is stopped from outside; the first call comes after
  // one full interval.
  while (true) {
    co_await Seconds(interval);
    callback();
  }
}

}  // namespace fk::CoroutineUtil
