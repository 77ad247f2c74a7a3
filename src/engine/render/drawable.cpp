/*
 * Ties property names to the fields and setters of drawables, panels and cameras, and resolves a
 * panel's sorting layer. The layer's name becomes its place in the built-in list counted from
 * "Default", so that drawing ranks can compare plain numbers.
 */
#include "engine/render/drawable.h"

#include "engine/core/global.h"
#include "engine/scene/schema.h"

namespace fk {
namespace {

// "Default" is layer 0, and those behind it are negative.
struct SortingLayers {
  SortingLayers() {
    if (const std::optional<XmlElement> root = Resources::BuiltIn().ReadXml("sorting_layers.xml")) {
      for (const XmlElement& layer : root->children) names.push_back(layer.Require("name"));
    }
  }
  int Find(const std::string& name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw ContentError("there is no sorting layer " + name);
    // With the list Back, Default, Front, this gives -1 for Back, 0 for Default and 1 for Front.
    return static_cast<int>(found - std::ranges::find(names, "Default"));
  }
  std::vector<std::string> names;
};

}  // namespace

FK_COMPONENT(Drawable, Component) { FK_PROPERTY("depth", m_depth); }

FK_COMPONENT(Panel, Component) {
  FK_PROPERTY("alpha", m_alpha);
  FK_PROPERTY("depth", SetDepth);
  FK_PROPERTY("layer", SetSortingLayer);
  FK_PROPERTY("order", SetSortingOrder);
  FK_PROPERTY("clip", m_clipSize);
  FK_PROPERTY("clipOffset", m_clipOffset);
}

FK_COMPONENT(Camera, Component) {
  FK_PROPERTY("center", m_center);
  FK_PROPERTY("size", m_size);
}

void Panel::SetSortingLayer(const std::string& name) { m_layer = Global<SortingLayers>().Find(name); }

}  // namespace fk
