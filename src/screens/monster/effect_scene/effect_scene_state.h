#pragma once

#include "app/state/base_state.h"
#include "app/state/game_state_mgr.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {

// The bare scene in which one full-screen effect plays; an EffectSceneDeliveryData says which.
class EffectSceneState : public BaseState<GameStateMgr> {
 public:
  Routine OnUpdate() override;

  // The effect's window has finished opening, and has finished closing.
  Event<> OnStartEffectAnimationEvent;
  Event<> OnEndEffectAnimationEvent;

 private:
  void OpenFirstWindow(ResourceId id);
};

}  // namespace fk
