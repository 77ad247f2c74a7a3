#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace fk {

// Named sprites on shared textures: the asset NAME.atlas.
class Atlas {
 public:
  static std::shared_ptr<Atlas> Load(Archive& archive, const std::string& name);
  // The built-in "ui".
  static const std::shared_ptr<Atlas>& Default();

  const SpriteData* Find(std::string_view name) const;
  // Moves the sprites of its small pages onto large pages that all such atlases share, each page once, so that the
  // pictures of different atlases can be drawn in one batch. Call it before anything holds a sprite.
  void ShareSmallPages();
  // In the order of their names.
  const std::vector<SpriteData>& Sprites() const { return m_sprites; }

 private:
  std::vector<TexturePtr> m_pages;
  std::vector<SpriteData> m_sprites;
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace fk
