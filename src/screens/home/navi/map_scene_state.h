#pragma once

#include "field/tutorial/tutorial_scene_state.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {

// Enters the map scene, and gives the lesson on capturing an area.
class MapSceneState : public TutorialSceneState {
 public:
  static constexpr float WAIT_BUILD_UI_TIME = 0.5f;

  void OnEnter() override;

 private:
  void SetTutorialStates() override;
  Routine InitializeSeq();
  Routine LoadUI(ResourceId resourceId);
};

}  // namespace fk
