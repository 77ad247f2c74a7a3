/*
 * Holds the result of one battle and plays it back piece by piece. Construction writes the records
 * after the battle into the views but leaves the HP bars alone, so that each hit can still take
 * its damage off them. Every main monster keeps an index into its damage list; the next hit and
 * the display of the remaining damages both advance it. A view may be null from the start or be
 * lost during playback, so callers check CanBePresented or the view itself first.
 */
#include "field/monsters/battles/versus_battle.h"

#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "field/board/route.h"
#include "field/monsters/battles/battle_effects.h"
#include "field/monsters/battles/skill_views.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/presentation/effects/effect_mgr.h"

namespace fk {
namespace {

using Define::Effect::Prefab;

// For the first hit and the second, so that both can be read.
constexpr Vec2 kDamageOffsets[] = {{0, 60}, {-20, 80}};
// By attribute, from 1.
constexpr Prefab kElementHits[] = {Prefab::HIT_FIRE, Prefab::HIT_WOOD, Prefab::HIT_WATER, Prefab::HIT_LIGHT,
                                   Prefab::HIT_DARK};

// Null gives false, because a dynamic_cast of null is null; callers need no check of their own.
template <class SkillView>
bool Is(const SkillViewBase* skill) {
  return dynamic_cast<const SkillView*>(skill) != nullptr;
}

// Only the first helper is considered, and it replaces the defender only if its view carries the
// substitute skill. The result refers into resp and must not outlive it.
const MonsterInfo& OpponentOf(const NormalBtlResponse& resp) {
  if (resp.Otherskillmonster.empty()) return resp.Defmonster;
  const MonsterInfo& helper = resp.Otherskillmonster.front();
  const FieldMonsterView* view = FieldMonsterViewPanel::instance()->GetMonsterForId(helper.Monsterid);
  return view && Is<MigawariSkillView>(view->skillView.get()) ? helper : resp.Defmonster;
}

void PlayElementHit(ApiDefine::Attribute attribute, Vec2 position) {
  // Attribute 0 wraps round to the largest size_t, so the one comparison below rejects it together
  // with values above 5. Attribute 3 gives index 2, HIT_WATER.
  const auto index = static_cast<size_t>(attribute) - 1;
  if (index < std::size(kElementHits)) EffectMgr::instance()->PlayShuriken(kElementHits[index], position);
}

}  // namespace

VersusBattleMonsterBase::VersusBattleMonsterBase(const MonsterInfo& newInfo)
    : view(FieldMonsterViewPanel::instance()->GetMonsterForId(newInfo.Monsterid)) {
  if (!view) {
    Logger::Error("通常戦闘レスポンスは防御側が見つからない");
    return;
  }
  // Needs the old level, so it must run before the record is overwritten; isDead needs the new
  // record and must be read after.
  lvlUpCnt = Gain(view->info->Level, newInfo.Level);
  *view->info = newInfo;
  isDead = view->IsDead_Info();
  cellPos = newInfo.Cellid;
}

bool VersusBattleMonsterBase::isBattleCanceled() const {
  // The validity check has to come first, since all the others go through view.
  return !isViewValid() || view->IsComeHome_State() || view->IsDead_State() || HasMoved();
}

void VersusBattleMonsterBase::DisplayLevelUpEffects() const {
  for (uint32_t level = 0; view && level < lvlUpCnt; ++level) view->DisplayLevelUpEffect();
}

VersusMainBattleMonster::VersusMainBattleMonster(const MonsterInfo& newInfo, std::vector<uint32_t> dmgList,
                                                 bool attacks)
    : VersusBattleMonsterBase(newInfo),
      isAttacker(attacks),
      m_dmg(std::move(dmgList)),
      m_isUsedSkill(newInfo.Usedskill) {}

void VersusMainBattleMonster::SetSkillDeath(const VersusMainBattleMonster& opponent) {
  // The constructor of VersusBattle calls this before any hit is shown, when the damage index is
  // 0. IsDmgDone() is then true only for an empty list, so the flag means that both died although
  // this monster had damage to deal.
  isSkillDeath = isDead && opponent.isDead && !IsDmgDone();
}

const SkillViewBase* VersusMainBattleMonster::GetUsedSkill() const {
  return m_isUsedSkill && view ? view->skillView.get() : nullptr;
}

uint32_t VersusMainBattleMonster::DisplayDmgAmtEffect(const VersusMainBattleMonster& target) {
  // Advancing the index marks the damage as shown. The caller must see to it that one is left and
  // that target.view is set.
  const size_t index = m_dmgIndex++;
  const Vec2 position = target.view->Position();
  const SkillViewBase* skill = GetUsedSkill();
  if (!skill || !skill->PlayCustomDamageEffect(position)) {
    // A third or later hit has no offset of its own and appears at the target's position. The
    // damage is returned even when a skill effect takes the place of the number.
    PlayDamageNumber(position + (index < std::size(kDamageOffsets) ? kDamageOffsets[index] : Vec2()), m_dmg[index]);
  }
  return m_dmg[index];
}

void VersusMainBattleMonster::DisplayNextDamage(const VersusMainBattleMonster& target) {
  view->Damage(target, DisplayDmgAmtEffect(target));
}

void VersusMainBattleMonster::DisplayRemainingDmgAmtEffects(const VersusMainBattleMonster& target) {
  if (!target.view) return;
  // Without a dealer no hit can be played, so the bar jumps to the record, which already holds the
  // HP after the battle.
  if (!view) return target.view->ui->UpdateHP();
  // Each damage gets its own number, but the target is hit once: 30 and 20 make a single Damage
  // call with 50, and a sum of 0 makes none.
  uint32_t sum = 0;
  while (!IsDmgDone()) sum += DisplayDmgAmtEffect(target);
  if (sum != 0) view->Damage(target, sum);
}

VersusOtherBattleMonster::VersusOtherBattleMonster(const MonsterInfo& newInfo)
    : VersusBattleMonsterBase(newInfo), hasBarrierSkill(Is<DamageCutSkillView>(GetUsedSkill())) {}

// A substitute is listed twice, as defender and among otherSkillMonsters.
VersusBattle::VersusBattle(const NormalBtlResponse& resp)
    : attacker(resp.Atkmonster, resp.Damagefromattacker, true),
      defender(OpponentOf(resp), resp.Damagefromdefender, false),
      otherSkillMonsters(resp.Otherskillmonster.begin(), resp.Otherskillmonster.end()) {
  attacker.SetSkillDeath(defender);
}

void VersusBattle::DisplayOutcome() const {
  if (attacker.view) attacker.view->EndRoute();
  for (const VersusMainBattleMonster* monster : {&attacker, &defender}) {
    if (!monster->view) continue;
    monster->view->ui->UpdateHP();
    if (monster->isDead) monster->view->GetKilled(nullptr);
  }
}

bool VersusBattle::IsInvalid(const VersusBattle* currBattle) const { return this != currBattle || !CanBePresented(); }

void VersusBattle::DisplayOtherSkills(Define::SkillTiming timing) const {
  for (const VersusOtherBattleMonster& other : otherSkillMonsters) {
    if (other.view && other.view->HasSkillAt(timing)) other.view->DisplaySkillActivatedEffect();
  }
}

void VersusBattle::DisplayNormalBattleHitEffect(VersusMainBattleMonster& dmgDealer,
                                                const VersusMainBattleMonster& target) const {
  const Vec2 position = target.view->Position();
  EffectMgr::instance()->PlayShuriken(Prefab::HIT_EXPLOSION, position);
  const SkillViewBase* blow = dmgDealer.GetUsedSkill();
  if (!blow || !blow->PlayCustomHitSound()) AudioManager::Play(Define::Sound::NormalDamage);
  dmgDealer.DisplayNextDamage(target);

  // The target shows one effect at most: that of its own skill, else the barrier, else the
  // dealer's element. A barrier covers the defender only, and only the first helper is asked for
  // one.
  if (const SkillViewBase* own = target.GetUsedSkill(); own && own->PlayCustomGetDamagedEffect(position)) return;
  const bool hasBarrier = !target.isAttacker && !otherSkillMonsters.empty() && otherSkillMonsters[0].hasBarrierSkill;
  if (const SkillViewBase* barrier = hasBarrier ? otherSkillMonsters[0].GetUsedSkill() : nullptr) {
    barrier->PlayCustomGetDamagedEffect(position);
  } else {
    PlayElementHit(dmgDealer.view->attribute, position);
  }
}

// An attacker that walks has a new route by now.
void VersusBattle::DefenderStillLives() const {
  if (attacker.view && !attacker.view->walkingState->isActive()) attacker.view->DropRoute();
}

void VersusBattle::ContinueWalking() const {
  // The order matters: a battle that is not cancelled has a valid view, which the calls after it
  // dereference.
  if (attacker.isDead || attacker.isBattleCanceled() || !attacker.view->CanDrawRoute()) return;
  if (attacker.view->route->isActive()) return;
  if (!attacker.view->route->HasMoved()) {
    attacker.view->WalkFirstStep(false);
  } else if (attacker.view->walkingState->CanContinue()) {
    attacker.view->walkingState->ContinueWalking();
  }
}

}  // namespace fk
