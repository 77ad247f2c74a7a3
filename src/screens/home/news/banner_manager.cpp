/*
 * Hands out banner pictures by asset name, from memory when possible and otherwise from the
 * picture's asset bundle. A load puts its result into the dictionary, and the caller's callback is
 * then served from there.
 */
#include "screens/home/news/banner_manager.h"

#include "app/bundles/asset_bundle_manager.h"

namespace fk {

void BannerManager::LoadTexture(std::string assetName, Callback<void(TexturePtr)> onComplete) {
  StartRoutine(LoadTextureCoroutine(std::move(assetName), std::move(onComplete)));
}

// The name is taken by value because the routine can outlive the caller's string while it waits
// for the bundle.
Routine BannerManager::LoadTextureCoroutine(std::string assetName, Callback<void(TexturePtr)> onComplete) {
  if (!GetTextureFromCache(assetName)) co_await GetTextureFromAssetBundel(assetName);
  onComplete(GetTextureFromCache(assetName));
}

TexturePtr BannerManager::GetTextureFromCache(const std::string& assetName) const {
  const auto found = m_textureDic.find(assetName);
  return found == m_textureDic.end() ? nullptr : found->second;
}

void BannerManager::AddTextureToCache(const std::string& assetName, TexturePtr texture) {
  // A failed load leaves no entry, so the next request for that name tries the bundle again.
  // UIBanner's retries depend on this.
  if (texture) m_textureDic[assetName] = std::move(texture);
}

Routine BannerManager::GetTextureFromAssetBundel(std::string assetName) {
  Result<TexturePtr> loaded;
  AssetBundleManager::LoadAsset<Texture>(AssetBundleConfig::HomeBanner::GetAssetBundleName(assetName), assetName,
                                         loaded.Setter());
  AddTextureToCache(assetName, co_await loaded);
}

}  // namespace fk
