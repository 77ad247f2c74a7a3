#pragma once

#include <deque>

#include "ui/framework/rig/rig_model.h"

namespace fk {

// A monster's skeletal model on the field. Its attack animation says when a battle's hit lands.
class FieldMonsterRigModel : public RigModel {
  FK_TYPE(FieldMonsterRigModel);

 public:
  static constexpr char IDLE_ANIM[] = "idle";
  static constexpr char ATTACK_ANIM[] = "attack";

  // The node whose place decides which way the model faces.
  void InitTransform(Node* transform) { modelTransform = transform; }

  void PlayIdleAnim();
  // A model that cannot play the attack releases its hit on the next frame.
  void PlayAttackAnim(Action onHitEvent);
  // Drops the hits that have not landed.
  void CancelAttack();

  void LookAt(Vec2 target);
  void PlayMonsterScaleAnimation();
  void PlayDamagedAnim();
  void SetAlpha(float alpha) { SetColor(Color::White().WithAlpha(alpha)); }

  // Ends everything that it was doing for its monster.
  void Stop();

 private:
  void OnAnimationEvent(TrackEntry&, const RigEvent&) override { ActivateHitEventIfActive(); }
  void ActivateHitEventIfActive();
  Routine HitNextFrame();

  Ref<Node> modelTransform;
  std::deque<Action> m_onHitEvents;
  Lifetime m_attacks;
  Tween m_damagedTween;
};

}  // namespace fk
