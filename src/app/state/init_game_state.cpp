/*
 * Boots a scene: sets up the UI root and the start screen, waits for the state manager, then
 * switches to the configured state and applies its frame pacing.
 */
#include "app/state/init_game_state.h"

#include "app/state/game_state_hooks.h"
#include "app/state/game_state_mgr.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace fk {

FK_RECORD(InitGameState::GamePerformanceInfo) { FK_FIELDS(vSyncCount, fps); }
FK_COMPONENT(InitGameState, Component) { FK_FIELDS(startState, gamePerformance); }

void InitGameState::GamePerformanceInfo::UpdateSettings() const {
  Global<Application>().verticalSyncCount = vSyncCount;
  Global<Application>().targetFrameRate = fps;
}

Routine InitGameState::EnterScene() {
  Global<GameStateHooks>().initUiRoot();
  Global<GameStateHooks>().setStartScreenActive(startState == GameStateDefine::StartSceneState);
  co_await GameStateMgr::instance()->Init();
  GameStateMgr::instance()->ChangeState(startState);
  gamePerformance.UpdateSettings();
  // Comes last, because this routine belongs to a component on that node and reads its fields up
  // to here.
  GetNode()->Destroy();
}

}  // namespace fk
