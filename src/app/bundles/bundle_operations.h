#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/assets/bundle_request.h"
#include "engine/core/event.h"

namespace fk {

// A bundle in memory, and how many loads hold it. Its assets outlive it.
struct LoadedAssetBundle {
  void OnUnload() {
    m_AssetBundle = nullptr;
    unload();
  }

  std::shared_ptr<Archive> m_AssetBundle;
  int m_ReferencedCount = 1;
  Event<> unload;
};

// An entry of the bundle manager's queue.
class AssetBundleLoadOperation {
 public:
  explicit AssetBundleLoadOperation(std::string abName) : m_abName(std::move(abName)) {}
  virtual ~AssetBundleLoadOperation() = default;

  const std::string& abName() const { return m_abName; }
  // Empty unless it failed.
  const std::string& error() const { return m_error; }
  bool IsDone() const { return m_isDone; }
  // From 0 to 1.
  virtual float Progress() const { return 1; }
  // The minutes that remain, if the rest goes as fast as the first `counter`.
  static float Progress(std::chrono::milliseconds elapsed, int counter, int counterGoal);

  // Whether it needs further steps.
  bool Update();
  // Ends it with nothing, and with no error.
  void Abandon() { m_isDone = true; }

 protected:
  // Whether it is finished; it sets m_error if it failed.
  virtual bool Advance() = 0;

  std::string m_error;

 private:
  std::string m_abName;
  bool m_isDone = false;
};

// Fetches one bundle from the cache or the server. The request is sent at once.
class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleDownloadOperation(const std::string& abName, const std::string& url, std::optional<std::string> hash)
      : AssetBundleLoadOperation(abName), m_Url(url), m_req(url, abName, std::move(hash)) {}

  float Progress() const override { return m_req.Progress(); }
  const std::string& GetSourceURL() const { return m_Url; }
  const std::shared_ptr<LoadedAssetBundle>& assetBundle() const { return m_assetBundle; }

 private:
  bool Advance() override;

  std::string m_Url;
  BundleRequest m_req;
  std::shared_ptr<LoadedAssetBundle> m_assetBundle;
};

// Waits for a bundle and its dependencies, and then takes one asset from it.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  using AssetBundleLoadOperation::AssetBundleLoadOperation;

 protected:
  bool Advance() override;
  virtual void TakeAsset(Archive& bundle) = 0;
};

template <class T>
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string abName, std::string assetName)
      : AssetBundleLoadAssetOperation(std::move(abName)), m_AssetName(std::move(assetName)) {}

  // Nothing before it is done, when the bundle failed, or when that holds no such asset.
  const std::shared_ptr<T>& GetAsset() const { return m_asset; }

 private:
  void TakeAsset(Archive& bundle) override { m_asset = bundle.Load<T>(m_AssetName); }

  std::string m_AssetName;
  std::shared_ptr<T> m_asset;
};

}  // namespace fk
