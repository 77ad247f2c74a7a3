/*
 * Builds a lesson as a list of steps and runs them one at a time in a coroutine.
 * InitTutorialStates reads the player's stage and has the subclass fill the list;
 * UpdateTutorialSequence then begins each step and updates it once a frame until it is done or
 * fails.
 */
#include "field/tutorial/tutorial_scene_state.h"

#include "app/util/collections.h"
#include "field/tutorial/tutorial_steps.h"
#include "model/account/user_model.h"

namespace fk {

// The steps are ended rather than dropped, since one of them may be what is changing the scene.
void TutorialSceneState::OnExit() {
  BaseState::OnExit();
  for (const auto& step : m_tutorialStates) step->End();
}

void TutorialSceneState::InitTutorialStates() {
  m_tutorialId = UserModel::GetModel()->Self()->TutorialId;
  m_tutorialStates.clear();
  SetTutorialStates();
}

Routine TutorialSceneState::UpdateTutorialSequence() {
  for (int index = 0; index < std::ssize(m_tutorialStates);) {
    ITutorialState& step = *m_tutorialStates.at(index);
    step.Begin();
    bool hasFailed = false;
    while (!hasFailed && !step.isDone()) {
      step.Update();
      co_await NextFrame();
      hasFailed = step.Fail();
    }
    // An offset of 0 begins the same step again and -1 the one before it; an offset that leads
    // below the first step makes at() throw.
    index += hasFailed ? step.failStateOffset() : 1;
  }
  co_await NextFrame();
}

Routine TutorialSceneState::RunTutorial() {
  InitTutorialStates();
  co_await UpdateTutorialSequence();
}

void TutorialSceneState::FilterMaskScreen(bool isEnable) {
  isEnable ? FilterTutorialMask::Cover(true) : FilterTutorialMask::Uncover();
}

void TutorialSceneState::AddGuidedTap(Vec2 origin, Vec2 size, bool isInvisible) {
  // The hand's step counts as done at once, so the runner goes straight on to the mask, which does
  // the waiting.
  AddState<TouchAssistIconTutorialState>(TouchHelperIconMgr::Mode::VIBRATION, TouchHelperIconMgr::kTapDuration,
                                         std::vector{origin});
  AddState<FilterMaskTutorialState>(origin, size, isInvisible, true);
}

void TutorialSceneState::AddProgress() {
  // The id changes while the list is being built, so steps added after this see the new stage.
  m_tutorialId = MonoExtensions::NextEnumValue(m_tutorialId);
  AddState<UpdateTutorialState>(m_tutorialId);
}

}  // namespace fk
