/*
 * Plays a monster's animations and releases the hits of its attacks. PlayAttackAnim queues a
 * callback for each attack; an animation event, or HitNextFrame if the animation cannot play,
 * takes out the oldest and runs it. Stop drops what is pending and resets the model.
 */
#include "field/monsters/field_monster_rig_model.h"

#include "app/geometry/cells.h"
#include "engine/api.h"

namespace fk {
namespace {

constexpr float kPulseScale = 1.4f;
constexpr float kPulseUpSeconds = 0.1f;
constexpr float kPulseDownSeconds = 0.5f;
constexpr float kFlashSeconds = 0.09f;

}  // namespace

FK_COMPONENT(FieldMonsterRigModel, RigModel) {}

// An attack queues the idle animation itself, so only an empty track needs it.
void FieldMonsterRigModel::PlayIdleAnim() {
  if (IsInit() && GetNode()->IsActiveInHierarchy() && !skeletonAnimation->State().Current()) {
    AddAnimation(IDLE_ANIM, true);
  }
}

void FieldMonsterRigModel::PlayAttackAnim(Action onHitEvent) {
  m_onHitEvents.push_back(std::move(onHitEvent));
  if (PlayAnimation(ATTACK_ANIM, false)) {
    AddAnimation(IDLE_ANIM, true);
  } else {
    Dispatcher::Start(m_attacks, HitNextFrame());
  }
}

Routine FieldMonsterRigModel::HitNextFrame() {
  co_await NextFrame();
  ActivateHitEventIfActive();
}

void FieldMonsterRigModel::CancelAttack() {
  // An animation event that still arrives after this finds the queue empty and does nothing.
  m_onHitEvents.clear();
  m_attacks.Renew();
}

void FieldMonsterRigModel::ActivateHitEventIfActive() {
  if (m_onHitEvents.empty()) return;
  // Taken off the queue before the call, so that the callback may itself start or cancel an
  // attack.
  const Action onHit = std::move(m_onHitEvents.front());
  m_onHitEvents.pop_front();
  onHit();
}

void FieldMonsterRigModel::LookAt(Vec2 target) {
  const Vec2 position = modelTransform->Position();
  // A target straight above or below leaves the facing as it is.
  if (position.x != target.x) LookRight(MonoExtensions::IsTargetRight(position, target));
}

void FieldMonsterRigModel::PlayMonsterScaleAnimation() {
  PlayScaleAnim(kPulseScale, kPulseUpSeconds, Ease::OutCubic,
                Bind(this, [this] { PlayScaleAnim(1, kPulseDownSeconds, Ease::OutCubic); }));
}

void FieldMonsterRigModel::PlayDamagedAnim() {
  if (!GetNode()->IsActiveInHierarchy()) return;
  m_damagedTween.Kill();
  const auto flash = [this](float alpha) { SetOverlayColor(Color::White().WithAlpha(alpha)); };
  // Two yoyo loops take the overlay from clear to white and back, 0.18 seconds in all.
  m_damagedTween = Tween::Value(this, 0, 1, kFlashSeconds, flash).SetLoops(2, LoopType::Yoyo).Play();
}

void FieldMonsterRigModel::Stop() {
  CancelAttack();
  m_damagedTween.Kill();
  LookRight(false);
  StopFade();
  Reset();
  Disable();
}

}  // namespace fk
