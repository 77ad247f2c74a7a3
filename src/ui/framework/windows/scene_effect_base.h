#pragma once

#include "ui/framework/windows/ui_base.h"

namespace fk {

class Animator;

// A full-screen window whose effect is the state machine of an animator.
class SceneEffectBase : public UIBase {
  FK_TYPE(SceneEffectBase);

 public:
  virtual void StartSceneEffect() { StartSceneEffect(nullptr); }
  virtual void StartSceneEffect(Action onComplete);
  virtual void SkipSceneEffect(const std::string& gotoState);
  void AnimEvent_EndSceneEffectEvent();

 protected:
  Ref<Animator> m_mainAnimator;
  bool m_isEndSceneEffect = false;
  // What a derived effect runs when the part of the animation that it waits for has ended.
  Action m_onCompleteAnimation;
};

}  // namespace fk
