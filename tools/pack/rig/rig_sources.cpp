/*
 * Decides which archives each rig goes into and at what scale. Monsters follow a fixed pattern,
 * while other rigs list their archives in their own SVG. The XML is read here only for such
 * attributes; the building is left to the step that each result points to.
 */
#include "tools/pack/rig/rig_sources.h"

#include <cstdlib>
#include <sstream>

#include "tools/pack/rig/rig_picture.h"

namespace fk::pack {
namespace {

// The version and the shared folder enter each job's fingerprint, so raising one or editing a
// skeleton rebuilds the rigs.
constexpr Step kRigStep{.version = 1, .build = BuildRig, .shared = "skeletons"};
constexpr Step kIconStep{.version = 1, .build = BuildMonsterIcons, .shared = "skeletons"};

// Pixels to the unit. The field shows a monster at under half its size, a window at up to twice.
constexpr double kFieldScale = 0.7;
constexpr double kCloseUpScale = 2;

void PlaceMonsters(std::vector<PlacedSource>& placed, const fs::path& content) {
  const fs::path folder = content / "monsters";
  const std::vector<fs::path> files = ListFolder(folder);
  for (const fs::path& file : files) {
    const std::string model = file.stem().string();
    // A file slime.svg goes into slime_256 at 0.7 and slime_1024 at 2.
    placed.push_back({model + "_256", {file, model + "_SkeletonData", content, kFieldScale}, &kRigStep});
    placed.push_back({model + "_1024", {file, model + "_SkeletonData", content, kCloseUpScale}, &kRigStep});
    pugi::xml_document svg;
    LoadXml(svg, file);
    // A missing attribute reads as 0, which means no built-in copy.
    if (const double scale = svg.document_element().attribute("data-builtin").as_double(); scale > 0) {
      placed.push_back({"", {file, "rigs/" + model + "_SkeletonData", content, scale}, &kRigStep});
    }
  }
  // The whole folder is one source, so a change to any monster renews the icons.
  if (!files.empty()) placed.push_back({"icon_monster", {folder, "MonsterIcons", content}, &kIconStep});
}

void PlaceRig(std::vector<PlacedSource>& placed, const fs::path& file, const fs::path& content) {
  pugi::xml_document svg;
  LoadXml(svg, file);
  const std::string asset = svg.document_element().attribute("data-asset").value();
  std::istringstream archives(svg.document_element().attribute("data-archives").value());
  if (asset.empty() || archives.view().empty()) throw FileError(file, "a rig needs data-asset and data-archives");
  for (std::string word; archives >> word;) {
    // Stopping at a slash or dot as well keeps paths out of bundle names: "ui:1.5" gives ui at
    // 1.5, but "a/b:1" stops at the slash, gets scale 0 and is refused.
    const size_t colon = word.find_first_of(":/.");
    const double scale = colon < word.size() && word[colon] == ':' ? std::atof(word.c_str() + colon + 1) : 0;
    if (colon == 0 || scale <= 0) throw FileError(file, "data-archives lists BUNDLE:SCALE");
    const std::string bundle = word.substr(0, colon);
    placed.push_back({bundle == "builtin" ? "" : bundle, {file, asset, content, scale}, &kRigStep});
  }
}

}  // namespace

std::vector<PlacedSource> FindRigSources(const fs::path& content) {
  std::vector<PlacedSource> placed;
  PlaceMonsters(placed, content);
  for (const fs::path& file : ListFolder(content / "rigs")) PlaceRig(placed, file, content);
  return placed;
}

}  // namespace fk::pack
