/*
 * Subscribes each animated component to the world's animation event, and logs whatever its Advance
 * throws, so that one failing animation does not break the frame for the rest.
 */
#include "engine/animation/animated.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace fk {

void Animated::OnCreate() {
  Global<World>().onAnimate += Bind(this, [this] {
    try {
      if (IsActiveAndEnabled()) Advance(Time::Delta());
    } catch (...) {
      Log::Escaped("the animation of " + GetNode()->Path());
    }
  });
}

}  // namespace fk
