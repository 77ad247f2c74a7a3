/*
 * Switches parallel bundle loading off before the loading screen starts, so that its loads run in
 * that mode from the beginning, and on again on exit.
 */
#include "screens/home/download/asset_download_scene_state.h"

#include "app/bundles/asset_bundle_manager.h"
#include "screens/home/title/start_scene_state.h"

namespace fk {

FK_STATE(AssetDownloadSceneState);

void AssetDownloadSceneState::OnEnter() {
  BaseState::OnEnter();
  AssetBundleManager::SetIsPararellLoadMode(false);
  Dispatcher::Start(this, StartSceneState::LoadUI(ResourceId::AssetLoadingScreen));
}

void AssetDownloadSceneState::OnExit() {
  BaseState::OnExit();
  AssetBundleManager::SetIsPararellLoadMode(true);
}

}  // namespace fk
