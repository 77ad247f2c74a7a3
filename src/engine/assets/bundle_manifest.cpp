/*
 * Reads a list of bundles from JSON and finds which others a bundle needs. The constructor checks
 * the names, so a manifest built in code keeps the same rule as a loaded one.
 */
#include "engine/assets/bundle_manifest.h"

#include <nlohmann/json.hpp>

namespace fk {

bool IsSafeBundleName(std::string_view name) {
  // Unsigned, because std::isalnum is undefined for negative values.
  const auto isPlain = [](unsigned char c) {
    return std::isalnum(c) || std::string_view("_-./").find(c) != std::string_view::npos;
  };
  return StaysInsideFolder(name) && std::ranges::all_of(name, isPlain);
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Load(Archive& archive, const std::string& name) {
  const std::optional<std::string> source = archive.Read(name + ".json");
  if (!source) return nullptr;
  const auto document = nlohmann::json::parse(*source);
  std::vector<Entry> entries;
  // A missing name or hash throws; missing dependencies mean none.
  for (const auto& bundle : document.at("bundles")) {
    Entry& entry = entries.emplace_back();
    bundle.at("name").get_to(entry.name);
    bundle.at("hash").get_to(entry.hash);
    if (bundle.contains("dependencies")) bundle.at("dependencies").get_to(entry.dependencies);
  }
  return std::make_shared<AssetBundleManifest>(std::move(entries));
}

AssetBundleManifest::AssetBundleManifest(std::vector<Entry> entries) : m_entries(std::move(entries)) {
  for (const Entry& entry : m_entries) {
    if (!IsSafeBundleName(entry.name) || !std::ranges::all_of(entry.dependencies, IsSafeBundleName)) {
      throw ContentError("a name leaves the bundles' root, at " + entry.name);
    }
  }
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view bundle) const {
  const auto found = std::ranges::find(m_entries, bundle, &Entry::name);
  return found == m_entries.end() ? nullptr : &*found;
}

// Walks the list while it grows, by index because push_back may move its strings. If a needs b and
// c, and b needs c and a, the list becomes a, b, c and the result b, c, so cycles end. The order
// is that of discovery, not of loading. A name without an entry is listed but leads no further.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> reached{bundle};
  for (size_t i = 0; i < reached.size(); ++i) {
    const Entry* entry = Find(reached[i]);
    if (!entry) continue;
    for (const std::string& dependency : entry->dependencies) {
      if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(dependency);
    }
  }
  reached.erase(reached.begin());
  return reached;
}

}  // namespace fk
