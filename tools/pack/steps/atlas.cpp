/*
 * Packs a folder of SVG pictures into one atlas, each sprite named after its file. Extensions and
 * names are checked for the whole list before rendering starts. The pictures are then rendered in
 * parallel, and PackAtlas gets them in list order.
 */
#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <pugixml.hpp>

#include "tools/pack/image/atlas_layout.h"
#include "tools/pack/image/svg.h"
#include "tools/pack/parallel.h"
#include "tools/pack/step.h"

namespace fk::pack {
namespace {

Border ReadBorder(const std::string& svg, const Image& image) {
  pugi::xml_document document;
  document.load_buffer(svg.data(), svg.size());
  const pugi::xml_attribute attribute = document.document_element().attribute("data-border");
  // Without the attribute all four sides stay 0.
  if (!attribute) return {};

  Border border;
  char rest = 0;
  // Five characters per number keep the sums below far from overflow. The last %c catches trailing
  // text: "4,4,4,4px" gives 5 fields, "4,4,4" only 3, and both fail.
  const int fields = std::sscanf(attribute.value(), "%5d ,%5d ,%5d ,%5d %c", &border.left, &border.top, &border.right,
                                 &border.bottom, &rest);
  if (fields != 4 || std::min({border.left, border.top, border.right, border.bottom}) < 0) {
    throw std::runtime_error("data-border must be LEFT,TOP,RIGHT,BOTTOM in whole pixels");
  }
  if (border.left + border.right > image.width || border.top + border.bottom > image.height) {
    throw std::runtime_error("data-border is larger than the picture");
  }
  return border;
}

Sprite LoadSprite(const fs::path& file, const Cache& cache) {
  const std::string svg = ReadFile(file);
  try {
    Sprite sprite{.name = file.stem().string(), .image = RenderSvg(svg, cache)};
    sprite.border = ReadBorder(svg, sprite.image);
    CheckFitsOnPage(sprite);
    return sprite;
  } catch (const std::exception& error) {
    throw FileError(file, error.what());
  }
}

}  // namespace

Entries BuildAtlas(const Source& source, const Cache& cache) {
  const std::vector<fs::path> files = ListFiles(source.path);
  std::map<fs::path, fs::path> owners;
  for (const fs::path& file : files) {
    if (file.extension() != ".svg") throw FileError(file, "an atlas holds only .svg files");
    // The stem drops the folder, so a/x.svg and b/x.svg clash. A failed emplace leaves the first
    // file in place for the message.
    if (const auto [owner, isNew] = owners.emplace(file.stem(), file); !isNew) {
      throw FileError(file, fmt::format("the sprite's name is taken by {}", owner->second.string()));
    }
  }
  std::vector<Sprite> sprites(files.size());
  // Each call writes only its own, already allocated element, so no lock is needed.
  ParallelFor(files.size(), [&](size_t index) { sprites[index] = LoadSprite(files[index], cache); });
  return PackAtlas(source.asset, sprites);
}

}  // namespace fk::pack
