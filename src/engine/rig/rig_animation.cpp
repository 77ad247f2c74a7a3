/*
 * Works out the value of a keyframe track at a given time and writes it to the one property of the
 * pose that the track drives.
 */
#include "engine/rig/rig_animation.h"

namespace fk {
namespace {

float Shape(BoneTrack::Approach approach, float t) {
  switch (approach) {
    case BoneTrack::Approach::Smooth: return t * t * (3 - 2 * t);
    case BoneTrack::Approach::Linear: return t;
    case BoneTrack::Approach::In: return t * t;
    case BoneTrack::Approach::Out: return t * (2 - t);
    case BoneTrack::Approach::Step: return 0;
  }
  return t;
}

Vec2 Sample(const std::vector<BoneTrack::Key>& keys, float time) {
  // Strictly later, so the previous key is at or before `time` and the division below never meets
  // two equal times. Outside the keys the first or last value holds.
  const auto next = std::ranges::find_if(keys, [time](const BoneTrack::Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const BoneTrack::Key& previous = next[-1];
  if (next == keys.end()) return previous.value;
  const float progress = (time - previous.time) / (next->time - previous.time);
  // The shape is that of the key being approached; Step gives 0, which holds the previous value
  // until that key's time.
  return Lerp(previous.value, next->value, Shape(next->approach, progress));
}

}  // namespace

void BoneTrack::Apply(float time, BonePose& pose) const {
  // With a repeat of 2, a time of 5 samples the keys at 1.
  const Vec2 value = Sample(keys, repeat > 0 ? time - repeat * std::floor(time / repeat) : time);
  switch (property) {
    case Property::Move: pose.offset = value; break;
    case Property::Rotate: pose.rotation = value.x; break;
    case Property::Scale: pose.scale = value; break;
    case Property::Alpha: pose.alpha = value.x; break;
  }
}

}  // namespace fk
