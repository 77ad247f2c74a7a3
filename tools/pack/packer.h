// Packs the content folder into the data folder that the programs read, as docs/content.md describes.
#pragma once

#include "tools/pack/files.h"

namespace fk::pack {

struct Folders {
  fs::path content;
  fs::path output;
  fs::path cache;
  // Files that the build writes, such as its manifest, packed into the built-in archive beside content/builtin.
  fs::path generated = {};
};

struct Report {
  std::vector<std::string> written;  // The archives whose sources had changed, from the output folder.
  std::vector<std::string> errors;   // Each starts with the file at fault.
};

// An archive with a broken source stays as it was; all the others are still brought up to date.
Report Pack(const Folders& folders);

}  // namespace fk::pack
