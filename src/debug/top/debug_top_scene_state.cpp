#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"
#include "app/state/loading_screen.h"
#include "model/model_base.h"

namespace fk {

// Starts the developers' scenes: empty models, the log on, and the hosts asked for.
class DebugTopSceneState : public BaseState<GameStateMgr> {
 public:
  void OnEnter() override {
    BaseState::OnEnter();
    ModelDatabase::ModelAllDelete();
    Logger::Init(true);
    LoadingScreen::instance()->Hide();
    AudioManager::Play(Define::Sound::Title);
    GameStateMgr::instance()->StartRoutine(GameStateMgr::ApiConnectionCoroutine());
  }
};

FK_STATE(DebugTopSceneState);

}  // namespace fk
