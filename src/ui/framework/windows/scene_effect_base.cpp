/*
 * Plays an effect's first state and has a routine watch m_isEndSceneEffect, which
 * AnimEvent_EndSceneEffectEvent sets.
 */
#include "ui/framework/windows/scene_effect_base.h"

#include "app/tasks/coroutine_util.h"
#include "engine/animation/animator.h"

namespace fk {

FK_COMPONENT(SceneEffectBase, UIBase) {
  FK_FIELDS(m_mainAnimator);
  FK_HANDLERS(AnimEvent_EndSceneEffectEvent);
}

void SceneEffectBase::StartSceneEffect(Action onComplete) {
  if (!m_mainAnimator) return onComplete();
  m_mainAnimator->Play("Gate_StandBy");
  // Stored before the routine starts, since the routine is given this member.
  m_onCompleteAnimation = std::move(onComplete);
  StartRoutine(
      CoroutineUtil::WaitTriggerCoroutine(Bind(this, [this] { return m_isEndSceneEffect; }), m_onCompleteAnimation));
}

// Only changes the state: the end flag still has to come from AnimEvent_EndSceneEffectEvent.
void SceneEffectBase::SkipSceneEffect(const std::string& gotoState) {
  if (m_mainAnimator) m_mainAnimator->Play(gotoState);
}

void SceneEffectBase::AnimEvent_EndSceneEffectEvent() {
  Log::Info("AnimEvent_EndSceneEffectEvent()");
  m_isEndSceneEffect = true;
}

}  // namespace fk
