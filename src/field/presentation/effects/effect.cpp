/*
 * Places effects and works out when a template-made effect is over. PlayShuriken measures the
 * longest particle or animated part once, then waits that long and raises OnFinish. Deactivation
 * empties the event and stops the wait, so neither carries over into the next use from the pool.
 */
#include "field/presentation/effects/effect.h"

#include "app/core/logger.h"
#include "engine/animation/animator.h"
#include "engine/api.h"
#include "engine/particles/particle_emitter.h"

namespace fk {

FK_COMPONENT(GenericEffect, Component) {}
FK_COMPONENT(AnimationEffectEvent, Component) { FK_HANDLERS(OnEvent); }

Routine WaitFrameTime(float seconds) {
  // The time of the frame it wakes in counts: 0.05 s at 0.02 s a frame ends in the third frame.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) co_await NextFrame();
}

void Effect::SetPosition(Vec2 pos, bool isLocal) {
  if (isLocal) {
    GetNode()->SetPosition(pos);
  } else {
    GetNode()->SetWorldPosition(pos);
  }
}

void GenericEffect::PlayShuriken() {
  m_play.Renew();
  Dispatcher::Start(m_play, Finish(FinishTime()));
}

void GenericEffect::OnDisable() {
  OnFinish.Clear();
  m_play.Renew();
}

float GenericEffect::FinishTime() const {
  float finish = 0;
  // The longest part wins: emitters ending at 0.2 + 0.5 and 0 + 0.6 with an event at 0.9 give 0.9.
  // With no parts the result is 0.
  for (const ParticleEmitter* emitter : GetNode()->GetAllInChildren<ParticleEmitter>()) {
    finish = std::max(finish, emitter->StartDelay() + emitter->StartLifetime().max);
  }
  for (const AnimationEffectEvent* part : GetNode()->GetAllInChildren<AnimationEffectEvent>()) {
    finish = std::max(finish, part->eventTime());
  }
  return finish;
}

Routine GenericEffect::Finish(float seconds) {
  co_await WaitFrameTime(seconds);
  // The event is emptied before its callbacks run, because one of them may return the effect to
  // its pool, and OnDisable then clears OnFinish in the middle of the call.
  std::exchange(OnFinish, {})(this);
}

void AnimationEffectEvent::OnCreate() {
  const Animator* animator = GetNode()->Get<Animator>();
  const AnimationClip* clip = animator ? animator->FirstClip() : nullptr;
  // The time then stays 0, so this part does not lengthen the effect.
  if (!clip || clip->events.empty()) return Logger::Warning("演出はイベントが付いていない");
  m_eventTime = clip->events.front().time;
}

}  // namespace fk
