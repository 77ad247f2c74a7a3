// What a monster view offers to the playback of battles.
#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "field/board/route.h"
#include "field/monsters/battles/skill_views.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/presentation/effects/effect_mgr.h"

namespace fk {
namespace {

using Define::Effect::Prefab;

constexpr Vec2 kCoinRise{0, 25};
constexpr float kCoinRiseSeconds = 0.8f;
constexpr float kCoinFlightSeconds = 0.4f;

// Checks both ends again after each frame. The rented view turns null once the monster goes back
// to the pool, so an effect never jumps to the next monster that the same view shows.
Routine Follow(Ref<Effect> effect, RentedView monster) {
  while (effect && monster) {
    effect->SetPosition(monster->GetNode()->WorldPosition(), false);
    co_await NextFrame();
  }
}

// The target is read once, when the flight starts, so a monster that walks on is not chased. The
// star plays wherever it stands at landing, and not at all if it has left in the meantime.
void FlyCoinTo(RentedView monster, Effect* coin) {
  if (!monster) return;
  Tween::Move(coin->Rental(), coin->GetNode(), monster->Position(), kCoinFlightSeconds)
      .SetEase(Ease::OutCubic)
      .OnComplete([monster] {
        if (!monster) return;
        EffectMgr::instance()->PlayShuriken(Prefab::GET_COIN_STAR, monster->Position());
        AudioManager::Play(Define::Sound::GetCoin);
      })
      .Play();
}

}  // namespace

Define::Sound FieldMonsterView::attackSnd() const {
  switch (attribute) {
    case ApiDefine::Attribute::Fire: return Define::Sound::FireAttack;
    case ApiDefine::Attribute::Wood: return Define::Sound::WindAttack;
    case ApiDefine::Attribute::Warter: return Define::Sound::WaterAttack;
    case ApiDefine::Attribute::Light: return Define::Sound::LightAttack;
    case ApiDefine::Attribute::Dark: return Define::Sound::DarkAttack;
  }
  return Define::Sound::None;
}

void FieldMonsterView::OnNormalBattleAttack(const VersusBattlePtr& battle) {
  PrepareForNormalBattle(battle);
  versusState->BeforeAttackPreparation(battle);
}

// The old action is cancelled before the new battle is set; the other way round, the cancelling
// would reach the new battle. A versus state that is still active is not entered again but only
// given the new battle.
void FieldMonsterView::PrepareForNormalBattle(const VersusBattlePtr& battle) {
  CancelExistingAction();
  if (!versusState->isActive()) ChangeState(MonsterStateDefine::MonsterVersusState);
  versusState->SetCurrentBattle(battle);
  versusState->CreateCancelProcess(battle);
}

void FieldMonsterView::GroupBattleAttack(Vec2 lookPosition, Action onHit, Action onCancel) {
  CancelExistingAction();
  if (!groupBtlState->isActive()) ChangeState(MonsterStateDefine::MonsterGroupBattleState);
  groupBtlState->Attack(lookPosition, std::move(onHit), std::move(onCancel));
}

void FieldMonsterView::CancelExistingAction() {
  route->RemoveMonsterEffects(this);
  walkingState->Finish();
  groupBtlState->CancelIfActive();
  versusState->CancelIfActive();
  ResetPosition();
}

// Counts down from the HP that the bar shows, not from the record. The subtraction is capped
// because the values are unsigned: with 30 shown and 50 damage it takes off 30 and leaves 0
// instead of wrapping round. A defender that levelled up gets a full bar whatever the damage.
void FieldMonsterView::Damage(const VersusMainBattleMonster& defender, uint32_t dmg) {
  FieldMonsterView* target = defender.view;
  if (!target) return;
  target->rigModel->LookAt(Position());
  target->rigModel->PlayDamagedAnim();
  const uint32_t shown = target->ui->hp();
  const uint32_t maxHp = target->info->Maxhp;
  target->ui->SetHp(defender.IsLevelUp() ? maxHp : shown - std::min(dmg, shown), maxHp);
}

void FieldMonsterView::GetKilled(FieldMonsterView* killer, Action onDone) {
  // A second kill must not replace the onFinish of the death already playing, so its caller is
  // answered at once.
  if (IsDead_State()) {
    Logger::Warning("モンスター" + GetNode()->Name() + "が既に死にかけている");
    return onDone();
  }
  if (killer && killer->IsInteractable()) killer->Rest();
  // Set before the state changes, so the death state finds it from its first moment.
  deathState->onFinish = Bind(m_rental, [this, onDone] {
    onDone();
    mViewPanel->RequestBlockClearIfWon();
  });
  walkingState->Finish();
  ChangeState(MonsterStateDefine::MonsterDeathState);
}

bool FieldMonsterView::HasSkillAt(Define::SkillTiming timing) const { return skillView && skillView->timing == timing; }

// Needs a skill view; HasSkillAt is false without one.
void FieldMonsterView::DisplaySkillActivatedEffect(Action onDone) {
  skillView->PlaySkillActivation(Position(), std::move(onDone));
  skillView->PlayCustomAliveEffect(Position());
}

void FieldMonsterView::DisplayLevelUpEffect() {
  AudioManager::Play(Define::Sound::LevelUp);
  const auto follow =
      Bind(m_rental, [this](Effect* effect) { Dispatcher::Start(effect->Rental(), Follow(effect, this)); });
  EffectMgr::instance()->PlayRig(Define::Effect::Rig::LEVEL_UP, "start", Position(), false, true, follow);
  EffectMgr::instance()->PlayShuriken(Prefab::LEVEL_UP_CIRCLE, Position(), follow);
  ui->SetHp(info->Maxhp, info->Maxhp);
}

// The coin rises on the spot, from (100, 40) to (100, 65) for example, and then flies to the
// monster, 1.2 seconds in all.
void FieldMonsterView::PlayGetCoinEffect(Vec2 spawnPosition) {
  EffectMgr::instance()->PlayShuriken(
      Prefab::GET_COIN, spawnPosition, Bind(m_rental, [=, this](Effect* coin) {
        Tween::Move(coin->Rental(), coin->GetNode(), spawnPosition + kCoinRise, kCoinRiseSeconds)
            .SetEase(Ease::InExpo)
            .OnComplete([monster = RentedView(this), coin] { FlyCoinTo(monster, coin); })
            .Play();
      }));
}

}  // namespace fk
