/*
 * Takes a player through the registration steps the account still lacks, then on to the home scene
 * or the tutorial. The steps run one at a time in a single routine, each waiting for its window's
 * routine to finish.
 */
#include "screens/home/registration/initial_setting_scene_state.h"

#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "model/account/user_model.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_STATE(InitialSettingSceneState);

void InitialSettingSceneState::OnEnter() {
  BaseState::OnEnter();
  Dispatcher::Start(this, RegisterSeq());
}

Routine InitialSettingSceneState::RegisterSeq() {
  LoadingScreen::instance()->Hide();
  AudioManager::Play(Define::Sound::Title);

  const auto player = UserModel::GetModel()->Self();
  // Each step is tested separately, so a player who left after choosing a name resumes at the
  // influence. With all three done, no window opens.
  if (!player->IsFinishedRegisterNickname()) co_await ViewUICoroutine(ResourceId::RegisterUserNameWindow);
  if (!player->IsFinishedRegisterInfluence()) co_await ViewUICoroutine(ResourceId::SelectInfluenceController);
  if (!player->IsFinishedRegisterPosition()) co_await ViewUICoroutine(ResourceId::RegisterPositionController);

  if (player->IsTutorialFinish()) {
    fsm()->ChangeScene(Define::Scene::HOME);
  } else {
    fsm()->ChangeTutorialScene();
  }
}

}  // namespace fk
