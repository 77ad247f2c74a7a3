#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {

// The scene of the monster screens. It opens the window that a MonsterSceneDeliveryData names, or else its menu.
class MonsterSceneState : public BaseState<GameStateMgr> {
 public:
  // Loads the scene, anew if it is the current one, with that window in place of the menu.
  static void EnterAt(ResourceId firstOpenWindow);

  Routine OnUpdate() override;
};

}  // namespace fk
