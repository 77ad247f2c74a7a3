#pragma once

#include <map>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/template.h"

namespace fk {

// Loads templates by id, from the built-in resources or from a bundle.
class PrefabLoader : public MonoSingleton<PrefabLoader> {
 public:
  enum class ResourceId { Icon };
  enum class ResourceType { BuiltIn, AssetBundle };
  struct ResourceLoadSetting {
    ResourceType type;
    std::string assetBundleName, assetName, resourcePath;
  };
  // Gets null when there is no such template.
  using OnComplete = Callback<void(TemplatePtr)>;

  // The first setting for an id holds.
  void AddBuiltInResourceSetting(ResourceId resourceId, std::string path);
  void AddAssetBundleResourceSetting(ResourceId resourceId, std::string abName, std::string assetName);

  void LoadPrefab(ResourceId resourceId, OnComplete onComplete) const;
  static void LoadPrefabFromResources(const std::string& resourcePath, OnComplete onComplete);
  static void LoadPrefabFromAssetBundle(const std::string& assetBundleName, std::string assetName,
                                        OnComplete onComplete);

 private:
  std::map<ResourceId, ResourceLoadSetting> m_settings;
};

}  // namespace fk
