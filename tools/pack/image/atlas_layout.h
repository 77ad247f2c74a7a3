// Lays sprites out on atlas pages and writes their index.
#pragma once

#include "tools/pack/archive.h"
#include "tools/pack/image/image.h"

namespace fk::pack {

// The margins of a nine-slice sprite that do not stretch.
struct Border {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Sprite {
  std::string name;
  Image image;
  Border border;
};

// Throws when the sprite is too large for a page.
void CheckFitsOnPage(const Sprite& sprite);

// The entries ASSET.atlas.json and ASSET.atlas.N.png.
Entries PackAtlas(const std::string& asset, const std::vector<Sprite>& sprites);

}  // namespace fk::pack
