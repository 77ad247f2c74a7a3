#include "engine/render/atlas.h"

#include <fmt/format.h>

#include <bit>

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "engine/core/global.h"

namespace fk {
namespace {

// Small pages side by side on large ones, with a gap so that a picture's edge never picks up its neighbour's, and their
// silhouettes beside them for the overlays.
class SharedPages {
 public:
  struct Place {
    Texture* page;
    int x, y;
  };

  std::optional<Place> Find(const TexturePtr& small) {
    if (small->Name().empty() || small->Width() > kLargestShared || small->Height() > kLargestShared) {
      return std::nullopt;
    }
    if (const auto found = m_placed.find(small->Name()); found != m_placed.end()) return found->second;
    const int width = small->Width() + kGap, height = small->Height() + kGap;
    if (m_x + width > kSide / 2) {
      m_x = 0;
      m_y += std::exchange(m_rowHeight, 0);
    }
    if (m_pages.empty() || m_y + height > kSide) {
      // Its pixels are made when it is first drawn.
      m_pages.push_back(Texture::ForPictures(kSide, kLowest));
      m_x = m_y = m_rowHeight = 0;
    }
    // A page is only as tall as its pictures need, so that one that few pictures share takes little of the driver.
    m_pages.back()->GrowTo(std::max(kLowest, static_cast<int>(std::bit_ceil(static_cast<unsigned>(m_y + height)))));
    m_pages.back()->WriteWhenDrawn(m_x, m_y, small);
    const Place place{m_pages.back().get(), m_x, m_y};
    m_x += width;
    m_rowHeight = std::max(m_rowHeight, height);
    return m_placed[small->Name()] = place;
  }

 private:
  static constexpr int kSide = 2048, kLowest = 256, kLargestShared = 512, kGap = 2;

  std::vector<TexturePtr> m_pages;
  std::map<std::string, Place> m_placed;
  int m_x = 0, m_y = 0, m_rowHeight = 0;
};

}  // namespace

AtlasPtr Atlas::Load(Archive& archive, const std::string& name) {
  const std::optional<std::string> source = archive.Read(name + ".atlas.json");
  if (!source) return nullptr;
  const nlohmann::json index = nlohmann::json::parse(*source);
  auto atlas = std::make_shared<Atlas>();
  for (int page = 0; page < index.at("pages").get<int>(); ++page) {
    atlas->m_pages.push_back(archive.Load<Texture>(fmt::format("{}.atlas.{}", name, page)));
    if (!atlas->m_pages.back()) throw ContentError(fmt::format("page {} is missing", page));
  }
  // A JSON object keeps its keys in order.
  for (const auto& [spriteName, entry] : index.at("sprites").items()) {
    const auto border = entry.value("border", std::array<int, 4>());
    atlas->m_sprites.push_back({spriteName, atlas->m_pages.at(entry.at("page").get<size_t>()).get(), entry.at("x"),
                                entry.at("y"), entry.at("width"), entry.at("height"), border[0], border[1], border[2],
                                border[3]});
  }
  return atlas;
}

void Atlas::ShareSmallPages() {
  for (const TexturePtr& page : m_pages) {
    const std::optional<SharedPages::Place> place = Global<SharedPages>().Find(page);
    if (!place) continue;
    for (SpriteData& sprite : m_sprites) {
      if (sprite.texture != page.get()) continue;
      sprite.texture = place->page;
      sprite.x += place->x;
      sprite.y += place->y;
    }
  }
}

const AtlasPtr& Atlas::Default() {
  struct Holder {
    Holder() {
      if (!atlas) throw ContentError("the built-in atlas is missing");
    }
    AtlasPtr atlas = Resources::Load<Atlas>("ui");
  };
  return Global<Holder>().atlas;
}

const SpriteData* Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(m_sprites, name, std::less(), &SpriteData::name);
  return found != m_sprites.end() && found->name == name ? &*found : nullptr;
}

}  // namespace fk
