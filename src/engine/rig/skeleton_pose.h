#pragma once

#include <vector>

#include "engine/rig/skeleton_data.h"

namespace fk {

// Where the bones of a skeleton are at one moment. Posing the same skeleton again allocates nothing.
class SkeletonPose {
 public:
  struct PlacedBone {
    Affine transform;  // Takes a point of the rig at rest to where this bone has carried it.
    float alpha = 1;
  };

  // Without an animation, the rig is at rest. `placement` carries the whole rig.
  void Compute(const SkeletonData& data, const RigAnimation* animation, float time, const Affine& placement = {});
  const PlacedBone& Bone(int index) const { return m_placed[index]; }

 private:
  std::vector<BonePose> m_local;
  std::vector<PlacedBone> m_placed;
};

}  // namespace fk
