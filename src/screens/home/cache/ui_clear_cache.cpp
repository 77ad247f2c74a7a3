#include "screens/home/cache/ui_clear_cache.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/state/game_state_mgr.h"
#include "app/state/loading_screen.h"
#include "engine/assets/bundle_cache.h"
#include "model/storage/data_storage.h"
#include "ui/framework/map/tile_texture_manager.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_COMPONENT(UIClearCache, UIBase) { FK_HANDLERS(OnClickOk, OnClickCancel); }

// Tapped while the window closes, the routine would have no window to run on once the curtain is down.
void UIClearCache::OnClickOk() {
  if (IsClosing()) return;
  LoadingScreen::instance()->Display(Bind(this, [this] { StartRoutine(ClearCacheSeq()); }));
}

Routine UIClearCache::ClearCacheSeq() {
  AssetBundleManager::Reset();
  BundleCache::Clear();
  TileTextureManager::instance()->DeleteAllFile();
  MasterDataStorage::instance()->DeleteFile();
  co_await ViewUICoroutine(ResourceId::ClearCacheCompleteWindow);
  GameStateMgr::instance()->GoToStartScene();
}

}  // namespace fk
