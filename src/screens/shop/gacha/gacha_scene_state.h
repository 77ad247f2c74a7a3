#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"

namespace fk {

// The scene where the player draws monsters: the header, the footer and the gacha list.
class GachaSceneState : public BaseState<GameStateMgr> {
 public:
  Routine OnUpdate() override;
};

}  // namespace fk
