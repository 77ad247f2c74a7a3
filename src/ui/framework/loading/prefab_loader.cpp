/*
 * Maps resource ids to a source and loads templates from there. Settings have to be added before
 * LoadPrefab is called for their id; it looks up the setting and passes the callback to the loader
 * for its type.
 */
#include "ui/framework/loading/prefab_loader.h"

#include "app/bundles/asset_bundle_manager.h"

namespace fk {

void PrefabLoader::AddBuiltInResourceSetting(ResourceId resourceId, std::string path) {
  // Insert leaves an existing entry alone, even one of the other type.
  m_settings.insert({resourceId, {.type = ResourceType::BuiltIn, .resourcePath = std::move(path)}});
}

void PrefabLoader::AddAssetBundleResourceSetting(ResourceId resourceId, std::string abName, std::string assetName) {
  // Filled by position: type, bundle, asset. The resource path stays empty.
  m_settings.insert({resourceId, {ResourceType::AssetBundle, std::move(abName), std::move(assetName)}});
}

void PrefabLoader::LoadPrefab(ResourceId resourceId, OnComplete onComplete) const {
  const auto found = m_settings.find(resourceId);
  // An unknown id calls back with null before LoadPrefab returns.
  if (found == m_settings.end()) return onComplete(nullptr);
  const ResourceLoadSetting& setting = found->second;
  if (setting.type == ResourceType::BuiltIn) return LoadPrefabFromResources(setting.resourcePath, onComplete);
  LoadPrefabFromAssetBundle(setting.assetBundleName, setting.assetName, onComplete);
}

void PrefabLoader::LoadPrefabFromResources(const std::string& resourcePath, OnComplete onComplete) {
  // Calls back before returning, whereas a bundle may answer later, so callers must cope with
  // both.
  onComplete(Resources::Load<Template>(resourcePath));
}

void PrefabLoader::LoadPrefabFromAssetBundle(const std::string& assetBundleName, std::string assetName,
                                             OnComplete onComplete) {
  AssetBundleManager::LoadAsset<Template>(assetBundleName, std::move(assetName), std::move(onComplete));
}

}  // namespace fk
