/*
 * Places the bones of a skeleton for one moment of an animation. Local poses are reset to rest and
 * animated first, then one pass over the bones multiplies each with its parent's placed result,
 * which works because parents come first in the list.
 */
#include "engine/rig/skeleton_pose.h"

namespace fk {

void SkeletonPose::Compute(const SkeletonData& data, const RigAnimation* animation, float time,
                           const Affine& placement) {
  const size_t count = data.bones.size();
  m_local.resize(count);
  m_placed.resize(count);
  for (size_t i = 0; i < count; ++i) m_local[i] = {.alpha = data.bones[i].alpha};
  if (animation) {
    for (const BoneTrack& track : animation->tracks) track.Apply(time, m_local[track.bone]);
  }

  const PlacedBone origin{placement};
  for (size_t i = 0; i < count; ++i) {
    const SkeletonData::Bone& bone = data.bones[i];
    const BonePose& pose = m_local[i];
    const PlacedBone& parent = bone.parent ? m_placed[*bone.parent] : origin;
    // Scales and rotates about the pivot rather than the rig's origin. A pivot at (10, 0) with an
    // offset of (5, 0) goes to (0, 0) and then to (15, 0), whatever the rotation and scale.
    const Affine aboutPivot = Affine::From(bone.pivot + pose.offset, pose.rotation, pose.scale) *
                              Affine{.tx = -bone.pivot.x, .ty = -bone.pivot.y};
    m_placed[i] = {parent.transform * aboutPivot, parent.alpha * pose.alpha};
  }
}

}  // namespace fk
