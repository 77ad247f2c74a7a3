/*
 * Turns layered pictures into sprites in two ways. BuildRig cuts every part out on its own and
 * writes its place into the picture's skeleton, which is printed beside the parts' atlas.
 * BuildMonsterIcons draws each file of a folder as one square icon. Both rely on Trim to find the
 * drawn pixels.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/pack/image/atlas_layout.h"
#include "tools/pack/parallel.h"
#include "tools/pack/rig/rig_picture.h"
#include "tools/pack/step.h"

namespace fk::pack {
namespace {

// Side of a finished icon in pixels.
constexpr double kIconSide = 120;

struct Cutting {
  Image image;
  int left = 0, top = 0;
};

// The drawn pixels, with one clear pixel around them so that a turned part keeps a smooth edge.
Cutting Trim(const Image& image) {
  // Starts as an inside-out box. Pixels drawn in columns 10 to 19 give left 9 and right 20, so 12
  // columns. Any drawn pixel lifts right to at least 1, which is why -1 later means empty.
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      left = std::min(left, x - 1);
      top = std::min(top, y - 1);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right < 0) throw std::runtime_error("it is empty");
  // The clear border must lie inside the image too: a pixel drawn in column 0 gives left -1 and
  // fails.
  if (left < 0 || top < 0 || right >= image.width || bottom >= image.height) {
    throw std::runtime_error("it reaches the edge of the viewBox");
  }
  Cutting cutting{Image(right - left + 1, bottom - top + 1), left, top};
  for (int y = top; y <= bottom; ++y) {
    std::copy_n(&image.At(left, y), cutting.image.width, &cutting.image.At(0, y - top));
  }
  return cutting;
}

// Adds the part's slot to the rig and gives its bone the part's pivot, both with y up.
Sprite AddPart(const RigPicture& picture, pugi::xml_node part, double scale) {
  // A node is a handle into the picture's document, so edits here show up when the skeleton is
  // printed.
  pugi::xml_node bone = picture.BoneOf(part);
  if (part.attribute("data-pivot")) {
    const std::vector<double> pivot = ReadNumbers(part, "data-pivot", 2);
    // Removed first, since appending would leave a second pivot beside the old one. A part without
    // data-pivot leaves its bone's pivot alone.
    bone.remove_attribute("pivot");
    bone.append_attribute("pivot") = fmt::format("{},{}", pivot[0], -pivot[1]).c_str();
  }

  const Area bounds = picture.Bounds();
  const Image whole = picture.Render({part}, bounds, scale);
  Cutting cutting = Trim(whole);
  // Maps a pixel corner of the whole render back to picture units and flips y. With bounds.left
  // -100, a width of 200 and 400 pixels, x 100 becomes -50.00.
  const auto point = [&](int x, int y) {
    return fmt::format("{:.2f},{:.2f}", bounds.left + x * bounds.width / whole.width,
                       -(bounds.top + y * bounds.height / whole.height));
  };
  pugi::xml_node slot = picture.Skeleton().append_child("slot");
  slot.append_attribute("name") = part.attribute("id").value();
  slot.append_attribute("bone") = bone.attribute("name").value();
  // The flip makes the bottom edge the smaller y, so min is the lower left corner and max the
  // upper right.
  slot.append_attribute("min") = point(cutting.left, cutting.top + cutting.image.height).c_str();
  slot.append_attribute("max") = point(cutting.left + cutting.image.width, cutting.top).c_str();
  slot.append_attribute("blend") = part.attribute("data-blend").as_string("normal");
  return {.name = part.attribute("id").value(), .image = std::move(cutting.image)};
}

// The whole monster at rest, without the shadow and the glow that a frame would cut off.
Sprite DrawIcon(const fs::path& file, const fs::path& content) {
  const RigPicture picture(file, content);
  std::vector<pugi::xml_node> parts = picture.Parts();
  // A bone without alpha counts as visible; only an explicit 0 hides its part.
  std::erase_if(parts, [&](pugi::xml_node part) {
    const std::string_view id = part.attribute("id").value();
    return id == "shadow" || id == "aura" || picture.BoneOf(part).attribute("alpha").as_float(1) == 0;
  });
  const Area bounds = picture.Bounds();
  // At scale 1 a pixel counts as one picture unit, so the outline can be added to bounds directly.
  const Cutting outline = Trim(picture.Render(parts, bounds, 1));
  const double side = std::max(outline.image.width, outline.image.height);
  // Centres the outline in a square: 60 by 100 gives side 100 and moves left by -20. The scale is
  // then 120 / 100 = 1.2.
  const Area square{bounds.left + outline.left + (outline.image.width - side) / 2,
                    bounds.top + outline.top + (outline.image.height - side) / 2, side, side};
  return {.name = file.stem().string(), .image = picture.Render(parts, square, kIconSide / side)};
}

}  // namespace

Entries BuildRig(const Source& source, const Cache&) {
  const RigPicture picture(source.path, source.content);
  std::vector<Sprite> sprites;
  std::set<std::string> names;
  for (const pugi::xml_node part : picture.Parts()) {
    const std::string name = part.attribute("id").value();
    try {
      // Checked before AddPart, so a repeated id never adds a second slot.
      if (!names.insert(name).second) throw std::runtime_error("its id is taken");
      sprites.push_back(AddPart(picture, part, source.scale));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("part \"{}\": {}", name, error.what()));
    }
  }
  std::ostringstream rig;
  // Must follow the loop, because AddPart fills in the slots and pivots.
  picture.Skeleton().print(rig, " ");
  Entries entries = PackAtlas(source.asset + "_parts", sprites);
  entries.push_back({source.asset + ".rig", rig.str()});
  return entries;
}

Entries BuildMonsterIcons(const Source& source, const Cache&) {
  const std::vector<fs::path> files = ListFolder(source.path);
  std::vector<Sprite> icons(files.size());
  ParallelFor(files.size(), [&](size_t index) {
    try {
      // Every call builds its own RigPicture and fills only its own element.
      icons[index] = DrawIcon(files[index], source.content);
    } catch (const FileError&) {
      // Passed on as it is, so that it is not wrapped in a second FileError.
      throw;
    } catch (const std::exception& error) {
      throw FileError(files[index], error.what());
    }
  });
  return PackAtlas(source.asset, icons);
}

}  // namespace fk::pack
