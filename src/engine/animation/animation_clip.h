#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/tween/ease.h"

namespace fk {

// Keyframes and events as data, tied to no node. docs/animation.md describes the format.
struct AnimationClip {
  struct Key {
    float time = 0;
    std::string value;
    std::optional<Ease> ease = Ease::Linear;  // of the way to this key; none is a jump
  };
  struct Track {
    std::string node;
    std::string property;
    std::vector<Key> keys;  // in the order of time; never empty
    XmlElement place;       // for messages
  };
  struct TimedCall {
    float time = 0;
    std::string call;
    XmlElement place;
  };

  static std::shared_ptr<AnimationClip> Load(Archive& archive, const std::string& name);
  // Throws ContentError.
  static std::shared_ptr<AnimationClip> Parse(const XmlElement& element);

  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<TimedCall> events;  // in the order of time
};

}  // namespace fk
