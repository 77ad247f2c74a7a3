#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"

namespace fk {

// Asks a new player for whichever of name, influence and position the account still lacks.
class InitialSettingSceneState : public BaseState<GameStateMgr> {
 public:
  void OnEnter() override;

 private:
  Routine RegisterSeq();
};

}  // namespace fk
