#pragma once

#include "app/state/game_state_define.h"
#include "engine/scene/component.h"

namespace fk {

// Every scene has one. It waits for the game's start-up, enters the scene's state, and destroys its own node.
class InitGameState : public Component {
  FK_TYPE(InitGameState);

 public:
  // How frames are paced in the scene.
  struct GamePerformanceInfo {
    FK_TYPE(GamePerformanceInfo);
    void UpdateSettings() const;

    int vSyncCount = 1;
    int fps = 60;
  };

  GameStateDefine startState = GameStateDefine::DebugTopSceneState;
  GamePerformanceInfo gamePerformance;

 private:
  void Start() override { StartRoutine(EnterScene()); }
  Routine EnterScene();
};

}  // namespace fk
