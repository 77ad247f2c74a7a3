/*
 * Brings up the map scene behind a screen mask: it requests the three windows, waits a moment,
 * hides the loading screen, starts the music and runs the tutorial if the player has not finished
 * it. SetTutorialStates lists the tutorial's steps in order, with the capture steps added only for
 * the area capture lesson.
 */
#include "screens/home/navi/map_scene_state.h"

#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "field/tutorial/tutorial_steps.h"
#include "model/account/user_model.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// Where the lesson points, in rates of the screen from its bottom left.
constexpr Vec2 kCaptureButton{0.5f, 0.26f};
constexpr Vec2 kCaptureButtonSize{0.4f, 0.05f};
constexpr Vec2 kYesButton{0.685f, 0.399f};
constexpr Vec2 kYesButtonSize{0.32f, 0.05f};

}  // namespace

FK_STATE(MapSceneState);

void MapSceneState::OnEnter() {
  TutorialSceneState::OnEnter();
  Dispatcher::Start(this, InitializeSeq());
}

Routine MapSceneState::InitializeSeq() {
  // Stays on through loading and any tutorial, and is lifted as the last step.
  FilterMaskScreen(true);
  for (const ResourceId id : {ResourceId::Footer, ResourceId::Header, ResourceId::Navi}) co_await LoadUI(id);
  // LoadUI does not wait for its window to arrive, so this pause gives the three time to load
  // before the loading screen goes.
  co_await Seconds(WAIT_BUILD_UI_TIME);

  LoadingScreen::instance()->Hide();
  AudioManager::Play(Define::Sound::Home);
  if (!UserModel::GetModel()->Self()->IsTutorialFinish()) co_await RunTutorial();
  FilterMaskScreen(false);
}

// Waits a frame at most. A window that loads after the scene has been left stays shut.
Routine MapSceneState::LoadUI(ResourceId resourceId) {
  UIManager::CreateUI(resourceId, Bind(this, [](UIBase* window) {
                        if (window) window->Open();
                      }));
  co_await NextFrame();
}

void MapSceneState::SetTutorialStates() {
  AddState<FilterMaskTutorialState>(true, true);
  // Any other lesson gets the mask state alone.
  if (m_tutorialId != Define::TutorialID::AREA_CAPTURE) return;

  AddState<WaitForNaviTutorialState>();
  AddState<DialogTutorialState>(m_tutorialId);
  AddGuidedTap(kCaptureButton, kCaptureButtonSize, false);
  AddState<TouchAssistIconTutorialState>(TouchAssistIconTutorialState::Mode::NONE);
  AddState<FilterMaskTutorialState>(true, true);
  // The second tap points at a button of the confirm window, so that window has to be open first.
  AddState<WaitForWindowTutorialState>(ResourceId::NaviCaptureConfirm, WaitForWindowTutorialState::Mode::OPEN);
  AddGuidedTap(kYesButton, kYesButtonSize, true);
  // Comes ahead of the scene change, which ends the list.
  AddProgress();
  AddState<ChangeSceneTutorialState>();
}

}  // namespace fk
