#pragma once

#include "engine/assets/archive.h"

namespace fk {

// Replaces each <use> in a template by its piece, and turns each component that has a name or a place into a node of
// its own. What is left are <node> elements and, inside them, components. Throws ContentError.
XmlElement ExpandTemplate(XmlElement root, Archive& archive);

}  // namespace fk
