#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/rig/rig_animation.h"

namespace fk {

class Archive;
struct XmlElement;

// The asset behind a rig: its bones, the pictures that they carry, and its animations. See docs/content.md.
struct SkeletonData {
  struct Bone {
    std::string name;
    std::optional<int> parent;
    Vec2 pivot{0, 0};
    float alpha = 1;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    Rect area;  // At rest.
    bool additive = false;
    const SpriteData* sprite = nullptr;
  };

  static std::shared_ptr<SkeletonData> Load(Archive& archive, const std::string& name);
  // Everything but the pictures. Throws ContentError.
  static std::shared_ptr<SkeletonData> Parse(const XmlElement& rig);

  // Null for an unknown name.
  const RigAnimation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;  // Parents first.
  std::vector<Slot> slots;  // From back to front.
  std::vector<RigAnimation> animations;
  AtlasPtr atlas;
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace fk
