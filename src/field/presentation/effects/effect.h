#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace fk {

// The base of every effect component.
class Effect : public Component {
 public:
  void SetPosition(Vec2 pos, bool isLocal);
  // Ends when the effect goes back to its pool: the owner for tweens and routines that move or follow it.
  const Lifetime& Rental() const { return Pooled()->m_rental; }

 private:
  friend class EffectPool;
  // A node may carry several effect components; the first stands for all of them in the pool.
  Effect* Pooled() const { return GetNode()->Get<Effect>(); }

  Lifetime m_rental;
};

// An effect made from a template, which knows when its particles and animated parts are over. It needs no manager.
class GenericEffect : public Effect {
  FK_TYPE(GenericEffect);

 public:
  // Starts the timer that raises OnFinish.
  void PlayShuriken();

  // Emptied when it is raised, and when the effect is deactivated.
  Event<Effect*> OnFinish;

 protected:
  void OnDisable() override;

 private:
  float FinishTime() const;
  Routine Finish(float seconds);

  Lifetime m_play;
};

// On an animated part of an effect: the effect lasts at least until the animation's first event.
class AnimationEffectEvent : public Component {
  FK_TYPE(AnimationEffectEvent);

 public:
  float eventTime() const { return m_eventTime; }
  // What the event calls; only its time matters.
  void OnEvent() {}

 private:
  void OnCreate() override;

  float m_eventTime = 0;
};

// Ends in the first step at which that much frame time has passed; for 0, at once.
Routine WaitFrameTime(float seconds);

}  // namespace fk
