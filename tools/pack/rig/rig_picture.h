// The picture of a rig: an SVG whose top-level groups are the parts, together with the skeleton that it names.
#pragma once

#include <pugixml.hpp>

#include "tools/pack/files.h"
#include "tools/pack/image/image.h"

namespace fk::pack {

// A rectangle in the picture's own units, y down.
struct Area {
  double left = 0, top = 0, width = 0, height = 0;
};

class RigPicture {
 public:
  RigPicture(const fs::path& file, const fs::path& content);

  pugi::xml_node Root() const { return m_svg.document_element(); }

  // The bones and animations, with those of the skeletons that it extends merged in.
  pugi::xml_node Skeleton() const { return m_skeleton.document_element(); }

  // From back to front.
  const std::vector<pugi::xml_node>& Parts() const { return m_parts; }

  // Throws when the skeleton has no bone for the part.
  pugi::xml_node BoneOf(pugi::xml_node part) const;

  Area Bounds() const;

  // Draws only these parts, `scale` pixels to the unit.
  Image Render(const std::vector<pugi::xml_node>& parts, const Area& area, double scale) const;

 private:
  pugi::xml_document m_svg;
  pugi::xml_document m_skeleton;
  std::vector<pugi::xml_node> m_parts;
};

void LoadXml(pugi::xml_document& document, const fs::path& file);

// Exactly `count` numbers, separated by blanks or commas.
std::vector<double> ReadNumbers(pugi::xml_node node, const char* attribute, size_t count);

}  // namespace fk::pack
