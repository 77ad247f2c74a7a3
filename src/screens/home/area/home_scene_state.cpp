/*
 * Brings up the home scene and adds the tutorial steps that belong to it. OnEnter starts
 * InitializeSeq, a routine that awaits the server's answers first, then the windows one by one,
 * and only then hides the loading screen. The screen mask goes up at the start and comes down at
 * the very end, so it also covers the tutorial. SetTutorialStates picks the steps by m_tutorialId,
 * and asks about the login bonus just as InitializeSeq does, so that the lessons reckon with its
 * window.
 */
#include "screens/home/area/home_scene_state.h"

#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "field/tutorial/tutorial_steps.h"
#include "model/account/login_bonus_model.h"
#include "model/account/user_model.h"
#include "model/home/home_top_model.h"
#include "model/item/present_model.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// Where the lessons point, in rates of the screen from its bottom left.
constexpr Vec2 kMapButton{0.42f, 0.05f};
constexpr Vec2 kMapButtonSize{0.15f, 0.1f};
constexpr Vec2 kCenterBlock{0.5f, 0.495f};
constexpr Vec2 kCenterBlockSize{0.2f, 0.14f};
constexpr Vec2 kBattleButton{0.5f, 0.203f};
constexpr Vec2 kBattleButtonSize{0.4f, 0.05f};

// A request that fails keeps its routine waiting: the shared dialogs retry it, or go back to the title.
Routine RequestHomeTop() {
  // The flag lives in the routine's frame, which lasts while the routine waits, so the model can
  // set it later.
  Flag answered;
  HomeTopModel::GetModel()->RequestHomeTop(answered.Setter());
  co_await answered;
}

Routine RequestLogin() {
  Flag answered;
  UserModel::GetModel()->RequestLogin(UserModel::GetModel()->Self()->UserCode, answered.Setter());
  co_await answered;
  // Reset only after the answer, so the date still counts as changed until the new login is
  // through.
  UserModel::GetModel()->ResetChangeDateFlag();
}

Routine RequestPresentList() {
  Flag answered;
  PresentModel::GetModel()->RequestPresentList(answered.Setter());
  co_await answered;
}

Routine LoadUI(ResourceId id) {
  const Ref<UIBase> window = co_await UIManager::CreateUI(id);
  // Without a window the routine just ends, and the scene goes on loading the rest.
  if (!window) co_return;
  window->Open();
  // The window may be destroyed while it opens, so the reference is tested again each time;
  // otherwise the wait would touch a dead window.
  co_await Until([&] { return !window || !window->IsOpening(); });
}

bool IsLoginBonusDue() { return LoginBonusModel::GetModel()->CheckNormalLoginBonus(); }

}  // namespace

FK_STATE(HomeSceneState);

void HomeSceneState::OnEnter() {
  TutorialSceneState::OnEnter();
  Dispatcher::Start(this, InitializeSeq());
}

Routine HomeSceneState::InitializeSeq() {
  FilterMaskScreen(true);
  co_await RequestHomeTop();
  // Asked only after the home data has arrived. On a changed date the login comes before the
  // present list, so the list is fetched under the new login.
  if (UserModel::GetModel()->IsChangedDate()) {
    co_await RequestLogin();
    co_await RequestPresentList();
  }
  for (const ResourceId id : {ResourceId::Footer, ResourceId::Header, ResourceId::Home}) co_await LoadUI(id);
  if (IsLoginBonusDue()) co_await LoadUI(ResourceId::LoginBonusWindow);
  // The loading screen still covers the windows during this pause.
  co_await Seconds(WAIT_BUILD_UI_TIME);

  LoadingScreen::instance()->Hide();
  AudioManager::Play(Define::Sound::Home);
  if (!UserModel::GetModel()->Self()->IsTutorialFinish()) co_await RunTutorial();
  FilterMaskScreen(false);
}

void HomeSceneState::SetTutorialStates() {
  AddState<FilterMaskTutorialState>(true, true);
  // The login bonus window lies over the home screen, so the lesson must wait until it has opened
  // and closed again.
  if (IsLoginBonusDue()) {
    AddState<WaitForWindowTutorialState>(ResourceId::LoginBonusWindow, WaitForWindowTutorialState::Mode::OPEN);
    AddState<WaitForWindowTutorialState>(ResourceId::LoginBonusWindow, WaitForWindowTutorialState::Mode::CLOSE);
  }
  // With any other tutorial id no lesson is added.
  if (m_tutorialId == Define::TutorialID::WELCOME) AddWelcomeLesson();
  if (m_tutorialId == Define::TutorialID::AREA_DESCRIPTION) AddAreaLesson();
}

void HomeSceneState::AddWelcomeLesson() {
  AddState<DialogTutorialState>(m_tutorialId);
  AddGuidedTap(kMapButton, kMapButtonSize, false);
  AddProgress();
  AddState<ChangeSceneTutorialState>();
}

void HomeSceneState::AddAreaLesson() {
  AddState<DialogTutorialState>(m_tutorialId);
  AddGuidedTap(kCenterBlock, kCenterBlockSize, false);
  AddState<TouchAssistIconTutorialState>(TouchAssistIconTutorialState::Mode::NONE);
  AddState<FilterMaskTutorialState>(true, true);
  // The tap on the block first requests its detail and then creates the window, so the battle
  // button can be pointed at only once that window is open.
  AddState<WaitForWindowTutorialState>(ResourceId::HomeBlockDetailWindow, WaitForWindowTutorialState::Mode::OPEN);
  AddGuidedTap(kBattleButton, kBattleButtonSize, true);
  AddProgress();
  AddState<ChangeSceneTutorialState>();
}

}  // namespace fk
