// A step turns one kind of source into archive entries. To add one, write its function in steps/ and give it a row in
// step.cpp.
#pragma once

#include "tools/pack/archive.h"
#include "tools/pack/cache.h"
#include "tools/pack/files.h"

namespace fk::pack {

// A file or a folder that a step takes as a whole.
struct Source {
  fs::path path;
  std::string asset;  // Its path inside the archive, without the ending.
  fs::path content;   // The root of all content.
  double scale = 1;   // Pixels to the unit, for a rig.
};

struct Step {
  // The ending of the files or folders that it takes.
  std::string_view ending;
  // Results are cached: raise this whenever the same source would now give other bytes.
  int version = 1;
  // Called from any thread. An exception that is no FileError is blamed on the source.
  Entries (*build)(const Source&, const Cache&) = nullptr;
  // A file or folder, from the root of the content, that the step reads besides its source.
  std::string_view shared = {};
};

// Null for what is only copied.
const Step* FindStep(const fs::path& path);

Entries BuildTexture(const Source& source, const Cache& cache);
Entries BuildAtlas(const Source& source, const Cache& cache);
Entries BuildSound(const Source& source, const Cache& cache);
Entries BuildRig(const Source& source, const Cache& cache);
Entries BuildMonsterIcons(const Source& source, const Cache& cache);

}  // namespace fk::pack
