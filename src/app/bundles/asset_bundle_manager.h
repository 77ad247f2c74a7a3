#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bundles/bundle_operations.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/scene/routine.h"

namespace fk {

namespace AssetBundles::Utility {
// The folder of this platform's bundles on the server, and the name of their manifest.
std::string GetPlatformName();
}  // namespace AssetBundles::Utility

namespace AssetBundleConfig::HomeBanner {
inline constexpr char AssetBundleNameFormat[] = "home_banner_{0}";
std::string GetAssetBundleName(const std::string& assetName);
}  // namespace AssetBundleConfig::HomeBanner

// Downloads bundles into the cache, keeps the loaded ones by reference count, and takes assets from them.
namespace AssetBundleManager {

inline constexpr bool IsSimulateMode = false;

// Takes the source from the settings, and makes sure that the queue is stepped each frame.
void Init();
// Forgets every loaded bundle, error and queued operation; typed loads that are waiting get nothing.
void Reset();

void SetSourceAssetBundleURL(std::string absolutePath);
const std::string& BaseDownloadingURL();
void SetBaseDownloadingURL(std::string url);
// Asked in order for a bundle's base address; the first answer holds.
using OverrideBaseDownloadingURLDelegate = Callback<std::optional<std::string>(const std::string& bundleName)>;
std::vector<OverrideBaseDownloadingURLDelegate>& overrideBaseDownloadingURL();
// In order of preference. A bundle "a.hd" is the variant "hd" of "a".
std::vector<std::string>& ActiveVariants();
std::string RemapVariantName(const std::string& assetBundleName);

// Fetches it anew. Once IsLoading is false, there is a manifest only if that succeeded.
void DownloadManifest(const std::string& manifestAssetBundleName);
const std::shared_ptr<AssetBundleManifest>& AssetBundleManifestObject();
void SetAssetBundleManifestObject(std::shared_ptr<AssetBundleManifest> manifest);
// Nothing without a manifest.
std::optional<std::vector<std::string>> GetNotCachedAssetBundleds();

// When off, only the oldest operation is advanced each frame.
bool IsPararellLoadMode();
void SetIsPararellLoadMode(bool isParallel);
bool IsLoading();
bool IsDownloading();
// The oldest queued operation, if any.
std::shared_ptr<AssetBundleLoadOperation> InProgressOperation();

void LoadAssetBundle(const std::string& assetBundleName, bool isManifest = false);
void UnloadAssetBundle(const std::string& assetBundleName);
bool IsAssetBundleDownloaded(const std::string& assetBundleName);
// Null while the bundle or a dependency is missing; `error` is then set if one of them failed.
LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
Routine DownloadAndCacheAssetBundle(std::string assetBundleName);
// Brings every bundle of the manifest into the cache, one at a time.
void CheckAssetBundles(Action onFinish);

namespace detail {
void QueueAssetLoad(std::shared_ptr<AssetBundleLoadAssetOperation> operation);
void CallWhenDone(std::shared_ptr<AssetBundleLoadAssetOperation> operation, Action onDone);
}  // namespace detail

template <class T>
std::shared_ptr<AssetBundleLoadAssetOperationFull<T>> LoadAssetAsync(const std::string& assetBundleName,
                                                                     std::string assetName) {
  auto operation =
      std::make_shared<AssetBundleLoadAssetOperationFull<T>>(RemapVariantName(assetBundleName), std::move(assetName));
  detail::QueueAssetLoad(operation);
  return operation;
}

// `onLoad` runs in a later frame, and gets nothing when the bundle failed or holds no such asset. `onError` runs in its
// place only when the load cannot even be started.
template <class T>
void LoadAsset(const std::string& abName, std::string assetName, Callback<void(std::shared_ptr<T>)> onLoad,
               Action onError = nullptr) {
  std::shared_ptr<AssetBundleLoadAssetOperationFull<T>> operation;
  try {
    operation = LoadAssetAsync<T>(abName, std::move(assetName));
  } catch (const std::exception&) {
    if (!onError) throw;
    return onError();
  }
  detail::CallWhenDone(operation, Unowned([=] { onLoad(operation->GetAsset()); }));
}

}  // namespace AssetBundleManager
}  // namespace fk
