/*
 * Steps the queued bundle operations until each one reports an end. A finished download becomes a
 * loaded bundle or an error, while an asset load asks the manager again on every step until its
 * bundle is there or an error is set.
 */
#include "app/bundles/bundle_operations.h"

#include "app/bundles/asset_bundle_manager.h"

namespace fk {

// Half a minute for the first 2 of 6 gives 0.5 / 2 * 4, so 1 minute.
float AssetBundleLoadOperation::Progress(std::chrono::milliseconds elapsed, int counter, int counterGoal) {
  return static_cast<float>(elapsed.count()) / 1000 / 60 / static_cast<float>(counter) *
         static_cast<float>(counterGoal - counter);
}

bool AssetBundleLoadOperation::Update() {
  if (!m_isDone) m_isDone = Advance();
  return !m_isDone;
}

bool AssetBundleDownloadOperation::Advance() {
  if (!m_req.IsDone()) return false;
  if (m_req.Bundle()) {
    m_assetBundle = std::make_shared<LoadedAssetBundle>(LoadedAssetBundle{m_req.Bundle()});
  } else {
    m_error = m_req.Error().empty() ? abName() + " is not a valid asset bundle." : m_req.Error();
  }
  return true;
}

bool AssetBundleLoadAssetOperation::Advance() {
  const LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(abName(), m_error);
  if (bundle) TakeAsset(*bundle->m_AssetBundle);
  return bundle || !m_error.empty();
}

}  // namespace fk
