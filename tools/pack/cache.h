#pragma once

#include <functional>

#include "tools/pack/archive.h"
#include "tools/pack/files.h"

namespace fk::pack {

// Keeps results that are slow to make, by a hash of all that they depend on. Several packers may share one folder.
class Cache {
 public:
  explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

  // What is stored under the key; otherwise what `make` returns, which is then stored.
  Entries Get(std::string_view key, const std::function<Entries()>& make) const;

 private:
  fs::path m_folder;
};

}  // namespace fk::pack
