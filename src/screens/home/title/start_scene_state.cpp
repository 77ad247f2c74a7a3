/*
 * Resets the client's state on entry and then shows the title. The models, requests and session of
 * the last run go first, because the title window signs in anew as soon as it opens.
 */
#include "screens/home/title/start_scene_state.h"

#include "app/attribution/attribution_manager.h"
#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "model/model_base.h"
#include "net/client/api_request.h"
#include "net/client/api_session.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_STATE(StartSceneState);

void StartSceneState::OnEnter() {
  BaseState::OnEnter();
  Dispatcher::Start(this, InitializeSeq());
}

Routine StartSceneState::InitializeSeq() {
  ModelDatabase::ModelAllDelete();
  ApiCaller::AbandonAll();
  ApiSession::Reset();
  // Both outcomes are only logged, and nothing waits for them, so a failure here does not hold up
  // the title.
  AttributionManager::instance()->Initialize(
      [](const std::string&) { Log::Info("Attributionの初期化成功"); },
      [](const std::string& error) { Log::Info("Attributionの初期化失敗 : \n" + error); });
  co_await LoadUI(ResourceId::StartScreen);
}

Routine StartSceneState::LoadUI(ResourceId resourceId) {
  UIManager::OpenUI(resourceId);
  // Gives the new window a frame before the loading screen in front of it is hidden.
  co_await NextFrame();
  LoadingScreen::instance()->Hide();
  AudioManager::Play(Define::Sound::Title);
}

}  // namespace fk
