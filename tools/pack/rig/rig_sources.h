// Rigs lie outside the archives' folders, because one picture goes into several archives at different resolutions.
#pragma once

#include "tools/pack/step.h"

namespace fk::pack {

// A source that names its own archive.
struct PlacedSource {
  std::string bundle;  // Empty for the built-in archive.
  Source source;
  const Step* step = nullptr;
};

// Everything that is made from content/monsters and content/rigs.
std::vector<PlacedSource> FindRigSources(const fs::path& content);

}  // namespace fk::pack
