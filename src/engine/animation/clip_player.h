#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace fk {

// One named clip on one node tree, and how far it has played.
class ClipPlayer {
 public:
  const std::string& Name() const { return m_name; }
  const AnimationClip& Clip() const { return *m_clip; }
  float Length() const { return m_clip->length; }

  float Time() const { return m_time; }
  // A jump: the events in between do not fire.
  void SetTime(float seconds);
  float Speed() const { return m_speed; }
  // Below zero, the clip runs backwards.
  void SetSpeed(float speed) { m_speed = speed; }
  // Jumps to the end that the speed leads away from.
  void Rewind() { SetTime(m_speed < 0 ? Length() : 0); }

  // Gives every track's target its value at the current time.
  void Pose();
  // Plays on, at most to the clip's end, and fires the events on the way. If the end was reached, gives the seconds
  // that are left over. Gives nothing when an event or a hook made this player jump.
  std::optional<float> Advance(float seconds);
  // Throws ContentError when a node, property, value or handler does not fit the tree.
  void Validate() const;

  // From an element with a "name", that is a clip or names one as its "asset".
  friend void ParseField(ClipPlayer& player, const FieldSource& source);

 private:
  struct Channel {
    AnimatedProperty property;
    std::vector<AnimatedProperty::Numbers> values;  // one for each key
    bool interpolates = true;
    int heldKey = -1;  // the key whose value was written last, so that it is not written again
  };

  Channel BindTrack(const AnimationClip::Track& track) const;
  Action BindEvent(const AnimationClip::TimedCall& event) const;
  void Sample(const AnimationClip::Track& track, Channel& channel) const;
  void FireEvents(float from, bool includesFrom);

  std::string m_name;
  std::shared_ptr<const AnimationClip> m_clip;
  Ref<Node> m_root;
  std::vector<Channel> m_channels;  // one for each track, from the first pose on
  float m_time = 0;
  float m_speed = 1;
  bool m_hasJumped = true;
};

}  // namespace fk
