#pragma once

#include <map>

#include "app/core/singleton.h"
#include "engine/api.h"

namespace fk {

// Fetches the banners' pictures from their bundles, and keeps them.
class BannerManager : public MonoSingleton<BannerManager> {
 public:
  // `onComplete` gets null when there is no such picture.
  void LoadTexture(std::string assetName, Callback<void(TexturePtr)> onComplete);
  Routine LoadTextureCoroutine(std::string assetName, Callback<void(TexturePtr)> onComplete);
  TexturePtr GetTextureFromCache(const std::string& assetName) const;
  void AddTextureToCache(const std::string& assetName, TexturePtr texture);

 private:
  Routine GetTextureFromAssetBundel(std::string assetName);

  std::map<std::string, TexturePtr> m_textureDic;
};

}  // namespace fk
