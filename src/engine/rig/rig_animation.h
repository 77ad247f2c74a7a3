#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace fk {

// How one bone differs from the rig at rest.
struct BonePose {
  Vec2 offset{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

// The keyframes of one property of one bone.
struct BoneTrack {
  enum class Property { Move, Rotate, Scale, Alpha };
  enum class Approach { Smooth, Linear, In, Out, Step };
  struct Key {
    float time = 0;
    Vec2 value;
    Approach approach = Approach::Smooth;
  };

  void Apply(float time, BonePose& pose) const;

  int bone = 0;
  Property property = Property::Move;
  float repeat = 0;       // The track's own period, if it has one.
  std::vector<Key> keys;  // At least one, in the order of time.
};

// A named moment of an animation.
struct RigEvent {
  std::string name;
  float time = 0;
};

// One animation of a skeleton.
struct RigAnimation {
  std::string name;
  float duration = 0;
  std::vector<BoneTrack> tracks;
  std::vector<RigEvent> events;  // In the order of time.
};

}  // namespace fk
