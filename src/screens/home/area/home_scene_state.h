#pragma once

#include "field/tutorial/tutorial_scene_state.h"

namespace fk {

// Enters the home scene: fresh home data, a new login on a new day, the windows, the login bonus and the lessons.
class HomeSceneState : public TutorialSceneState {
 public:
  static constexpr float WAIT_BUILD_UI_TIME = 0.5f;

  void OnEnter() override;

 private:
  void SetTutorialStates() override;
  void AddWelcomeLesson();
  void AddAreaLesson();
  Routine InitializeSeq();
};

}  // namespace fk
