#pragma once

#include "engine/scene/component.h"

namespace fk {

// A component that moves on in the frame's animation step, between the routines and LateUpdate.
class Animated : public Component {
 protected:
  void OnCreate() override;
  // Once a frame while the component is active and enabled, with the scaled time that has passed.
  virtual void Advance(float seconds) = 0;
};

}  // namespace fk
