// Zip archives whose bytes depend on nothing but their entries.
#pragma once

#include <string>
#include <vector>

namespace fk::pack {

// One file inside an archive.
struct Entry {
  std::string name;
  std::string bytes;
};

using Entries = std::vector<Entry>;

// Throws when two entries share a name.
std::string Zip(const Entries& entries);

}  // namespace fk::pack
