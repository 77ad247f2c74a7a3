/*
 * Looks up the node's Animation on first use and keeps it, unless one is already set.
 */
#include "screens/monster/effect_scene/animation_checker.h"

namespace fk {

FK_COMPONENT(AnimationChecker, Component) { FK_FIELDS(m_animation); }

Animation* AnimationChecker::thisAnimation() {
  if (!m_animation) m_animation = GetNode()->Get<Animation>();
  return m_animation;
}

}  // namespace fk
