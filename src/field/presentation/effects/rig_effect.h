#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "field/presentation/effects/effect.h"
#include "ui/framework/rig/rig_model.h"

namespace fk {

// An effect that is a skeletal animation. Its node's panel places it in the drawing order.
class RigEffect : public Effect {
  FK_TYPE(RigEffect);

 public:
  // The first frame is not drawn, so that the caller can still change the animation unseen.
  void Play(std::string_view animationName, bool isLoop);
  float GetAnimDuration(std::string_view animName) const { return rigModel->GetAnimDuration(animName); }

  // Each callback runs once: at the next completion, or at the next animation event.
  RigEffect* OnDone(Callback<void(RigEffect*)> callback);
  RigEffect* OnEvent(Action callback);
  void ResetCallbacks();

  // A fresh animation state, whose events reach OnEvent until the effect is given back.
  void Init(SkeletonDataPtr data);

  Ref<RigModel> rigModel;
  Event<> onEvent;
  Event<RigEffect*> onComplete;

 private:
  void OnCreate() override;
  void OnComplete();
  void OnRigEvent();
  Routine HideForThisFrame();

  Ref<Panel> m_panel;
  Lifetime m_awaitingCompletion;
};

}  // namespace fk
