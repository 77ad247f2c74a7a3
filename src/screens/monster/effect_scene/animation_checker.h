#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/schema.h"

namespace fk {

// Gives access to the Animation of its own node.
class AnimationChecker : public Component {
  FK_TYPE(AnimationChecker);

 public:
  Animation* thisAnimation();

 private:
  Ref<Animation> m_animation;
};

}  // namespace fk
