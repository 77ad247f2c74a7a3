#include "engine/render/atlas.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "engine/core/global.h"

namespace fk {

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
