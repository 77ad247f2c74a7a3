#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"

namespace fk {

// The download between the title and play, during which bundles load one at a time.
class AssetDownloadSceneState : public BaseState<GameStateMgr> {
 public:
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace fk
