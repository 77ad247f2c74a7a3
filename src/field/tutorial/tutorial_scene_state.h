#pragma once

#include <memory>
#include <vector>

#include "app/state/game_state_mgr.h"
#include "engine/api.h"
#include "field/tutorial/tutorial_state.h"

namespace fk {

// The base of the scene states in which lessons are given: it holds their steps and runs them.
class TutorialSceneState : public BaseState<GameStateMgr> {
 public:
  // An override calls this too.
  void OnExit() override;

 protected:
  // Fills the list for m_tutorialId.
  virtual void SetTutorialStates() = 0;

  void InitTutorialStates();
  Routine UpdateTutorialSequence();
  // Both of those, one after the other.
  Routine RunTutorial();
  // Blocks every touch, unseen, or stops doing so.
  static void FilterMaskScreen(bool isEnable);

  void AddState(std::unique_ptr<ITutorialState> state) { m_tutorialStates.push_back(std::move(state)); }
  template <class Step, class... Args>
  void AddState(Args&&... args) {
    AddState(std::make_unique<Step>(std::forward<Args>(args)...));
  }
  // Points the hand at a button, masks all else and waits for the tap. In rates of the design screen.
  void AddGuidedTap(Vec2 origin, Vec2 size, bool isInvisible);
  // Moves m_tutorialId on to the next stage, and adds the step that tells the server.
  void AddProgress();

  Define::TutorialID m_tutorialId{};
  std::vector<std::unique_ptr<ITutorialState>> m_tutorialStates;
};

}  // namespace fk
