#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {

// The title: forgets all that the client knew of the player, and puts the title window up.
class StartSceneState : public BaseState<GameStateMgr> {
 public:
  void OnEnter() override;

  // Opens a built-in window, and then the curtain, to the title's music.
  static Routine LoadUI(ResourceId resourceId);

 private:
  static Routine InitializeSeq();
};

}  // namespace fk
