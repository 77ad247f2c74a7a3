/*
 * Reads a rig's SVG and its skeleton, and draws chosen parts of it. The constructor loads the SVG
 * first, because the skeleton's name and the parts come from it. LoadSkeleton merges a chain of
 * extended skeletons into one document. Render builds a reduced SVG and leaves the drawing to
 * RenderSvg.
 */
#include "tools/pack/rig/rig_picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "tools/pack/image/svg.h"

namespace fk::pack {
namespace {

constexpr int kDeepestExtension = 8;

// A track takes the place of the one that moves the same bone in the same way.
void MergeAnimation(pugi::xml_node base, pugi::xml_node extension) {
  for (const pugi::xml_node track : extension.children()) {
    // Where the base has no such track, nothing is removed and the new one is simply added.
    base.remove_child(base.find_child_by_attribute(track.name(), "bone", track.attribute("bone").value()));
    base.append_copy(track);
  }
}

void LoadSkeleton(pugi::xml_node into, const fs::path& folder, const std::string& name, int depth) {
  const fs::path file = folder / (name + ".xml");
  // Skeletons that extend each other in a circle would never end; this stops at the ninth step
  // away from the first.
  if (depth > kDeepestExtension) throw FileError(file, "the skeleton extends itself");
  pugi::xml_document document;
  LoadXml(document, file);
  if (const pugi::xml_attribute base = document.document_element().attribute("extends")) {
    // The base goes in first, so that this file's tracks can replace those already there.
    LoadSkeleton(into, folder, base.value(), depth + 1);
  }
  for (const pugi::xml_node child : document.document_element().children()) {
    if (const pugi::xml_node known = into.find_child_by_attribute("animation", "name", child.attribute("name").value());
        known && std::string_view(child.name()) == "animation") {
      MergeAnimation(known, child);
    } else {
      into.append_copy(child);
    }
  }
}

}  // namespace

void LoadXml(pugi::xml_document& document, const fs::path& file) {
  const std::string text = ReadFile(file);
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    const auto end = text.begin() + std::min(result.offset, std::ssize(text));
    throw FileError(file, 1 + static_cast<int>(std::count(text.begin(), end, '\n')), result.description());
  }
}

std::vector<double> ReadNumbers(pugi::xml_node node, const char* attribute, size_t count) {
  std::string text = node.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // The end must be reached too: "0 0 10 20%" yields four numbers but stops at the percent sign,
  // and is refused.
  if (numbers.size() != count || !stream.eof()) {
    throw std::runtime_error(fmt::format("{} must hold {} numbers", attribute, count));
  }
  return numbers;
}

RigPicture::RigPicture(const fs::path& file, const fs::path& content) {
  LoadXml(m_svg, file);
  LoadSkeleton(m_skeleton.append_child("rig"), content / "skeletons", Root().attribute("data-skeleton").value(), 0);
  for (const pugi::xml_node part : Root().children("g")) m_parts.push_back(part);
}

pugi::xml_node RigPicture::BoneOf(pugi::xml_node part) const {
  // A part without data-bone belongs to the bone named like its id.
  const char* name = part.attribute("data-bone").as_string(part.attribute("id").value());
  const pugi::xml_node bone = Skeleton().find_child_by_attribute("bone", "name", name);
  if (!bone) throw std::runtime_error(fmt::format("the skeleton has no bone \"{}\"", name));
  return bone;
}

Area RigPicture::Bounds() const {
  const std::vector<double> box = ReadNumbers(Root(), "viewBox", 4);
  return {box[0], box[1], box[2], box[3]};
}

Image RigPicture::Render(const std::vector<pugi::xml_node>& parts, const Area& area, double scale) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_copy(Root());
  // Drops every top-level group but keeps the other children, such as definitions that the parts
  // may refer to.
  while (root.remove_child("g")) {
  }
  // The order given is the order of painting, so later parts cover earlier ones.
  for (const pugi::xml_node part : parts) root.append_copy(part);
  // Without a width and height the size comes from the viewBox: an area of 50 by 80 at scale 2
  // gives 100 by 160 pixels.
  root.remove_attribute("width");
  root.remove_attribute("height");
  root.attribute("viewBox") = fmt::format("{} {} {} {}", area.left, area.top, area.width, area.height).c_str();
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return RenderSvg(text.str(), scale);
}

}  // namespace fk::pack
