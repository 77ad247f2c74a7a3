#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

// Ready-made routines. Every callback may be empty; an empty predicate counts as false.
namespace fk::CoroutineUtil {

using Predicate = Callback<bool()>;
// Returns true to end the animation early.
using EachFrame = Callback<bool(float)>;

// Calls back at once for a time of 0 or less.
Routine WaitCoroutine(float time, Action cbFinalize);
Routine OneFrameSleep(Action cbComplete);
// Polls until the predicate holds or `time` real seconds have passed.
Routine TimeoutCoroutine(float time, Predicate cbEachFrame, Action cbFinalize);
Routine WaitFinalizeCoroutine(RoutineHandle routine, Action cbFinalize);
// Calls back on the frame after the predicate held.
Routine WaitTriggerCoroutine(Predicate cbEachFrame, Action cbFinalize);
// These drive a progress from 0 to 1, and always deliver the end value.
Routine AnimationCoroutine(float delay, float duration, EachFrame cbEachFrame, Action cbFinalize);
Routine AnimationCurveCoroutine(float delay, float duration, std::optional<AnimationCurve> curve, EachFrame cbEachFrame,
                                Action cbFinalize);
Routine AnimationCurveCoroutineReverse(float delay, float duration, std::optional<AnimationCurve> curve,
                                       EachFrame cbEachFrame, Action cbFinalize);
Routine ClockSignal(float interval, Action callback);

}  // namespace fk::CoroutineUtil
