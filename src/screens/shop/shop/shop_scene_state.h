#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"

namespace fk {

// The scene of the shops: the header, the footer and the shop list.
class ShopSceneState : public BaseState<GameStateMgr> {
 public:
  Routine OnUpdate() override;
};

}  // namespace fk
