#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/archive.h"

namespace fk {

// Whether a name from a server can be put into an address and a path without leaving their root.
bool IsSafeBundleName(std::string_view name);

// The bundles that a server offers: the asset NAME.json. docs/content.md describes the format.
class AssetBundleManifest {
 public:
  struct Entry {
    std::string name;
    std::string hash;
    std::vector<std::string> dependencies;
  };

  static std::shared_ptr<AssetBundleManifest> Load(Archive& archive, const std::string& name);
  // Throws ContentError when a name is not safe.
  explicit AssetBundleManifest(std::vector<Entry> entries);

  const std::vector<Entry>& Entries() const { return m_entries; }
  const Entry* Find(std::string_view bundle) const;
  // Those of its dependencies too, each once.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  std::vector<Entry> m_entries;
};

}  // namespace fk
