#pragma once

#include "field/monsters/field_monster_view.h"

namespace fk {

// A monster in a normal battle. Making one puts the record after the battle into the monster's view.
class VersusBattleMonsterBase {
 public:
  explicit VersusBattleMonsterBase(const MonsterInfo& newInfo);

  // Its view still shows this monster.
  bool isViewValid() const { return view; }
  bool HasMoved() const { return view->info->Cellid != cellPos; }
  // It has gone, is going, or has moved since.
  bool isBattleCanceled() const;
  bool IsLevelUp() const { return lvlUpCnt != 0; }
  void DisplayLevelUpEffects() const;

  RentedView view;
  bool isDead = false;
  CellId cellPos = 0;
  uint32_t lvlUpCnt = 0;
};

// The attacker or the defender, with the damages that it deals.
class VersusMainBattleMonster : public VersusBattleMonsterBase {
 public:
  VersusMainBattleMonster(const MonsterInfo& newInfo, std::vector<uint32_t> dmgList, bool attacks);

  void SetSkillDeath(const VersusMainBattleMonster& opponent);
  bool IsDmgDone() const { return m_dmgIndex >= m_dmg.size(); }
  // Null unless its skill acts in this battle.
  const SkillViewBase* GetUsedSkill() const;
  bool UsesSkillAt(Define::SkillTiming timing) const { return GetUsedSkill() && view->HasSkillAt(timing); }

  // These show damages on the target, and take them off its HP bar. None is shown twice.
  void DisplayNextDamage(const VersusMainBattleMonster& target);
  void DisplayRemainingDmgAmtEffects(const VersusMainBattleMonster& target);

  bool isAttacker;
  // It dies of its victim's skill.
  bool isSkillDeath = false;

 private:
  uint32_t DisplayDmgAmtEffect(const VersusMainBattleMonster& target);

  std::vector<uint32_t> m_dmg;
  size_t m_dmgIndex = 0;
  bool m_isUsedSkill;
};

// A monster whose skill takes part without fighting.
class VersusOtherBattleMonster : public VersusBattleMonsterBase {
 public:
  explicit VersusOtherBattleMonster(const MonsterInfo& newInfo);

  const SkillViewBase* GetUsedSkill() const { return view ? view->skillView.get() : nullptr; }

  bool hasBarrierSkill = false;
};

// One normal battle as the server decided it, and how far its playback has come.
class VersusBattle {
 public:
  enum class SubState {
    ATTACK_SKILL,
    DEFENDER_SKILL,
    ATTACK_ANIM,
    ATTACK_BEFORE_HIT_SKILL_EFFECTS,
    ATTACK_RESULT,
    DEF_WAIT,
    RETALIATE_ANIM,
    DEF_BEFORE_HIT_SKILL_EFFECTS,
    DEF_RESULT
  };

  explicit VersusBattle(const NormalBtlResponse& resp);

  bool CanBePresented() const { return !attacker.isBattleCanceled() && !defender.isBattleCanceled(); }
  // In place of a playback: the monsters that are here show how the battle left them.
  void DisplayOutcome() const;
  bool IsInvalid(const VersusBattle* currBattle) const;

  void DisplayOtherSkills(Define::SkillTiming timing) const;
  // The dealer's next hit, with its damage.
  void DisplayNormalBattleHitEffect(VersusMainBattleMonster& dmgDealer, const VersusMainBattleMonster& target) const;
  // The attacker's way is blocked for good.
  void DefenderStillLives() const;
  // The attacker walks on, now that the defender has gone.
  void ContinueWalking() const;

  VersusMainBattleMonster attacker;
  // The substitute, if one took the blow.
  VersusMainBattleMonster defender;
  std::vector<VersusOtherBattleMonster> otherSkillMonsters;
  bool isCanceled = false;
  SubState subState = SubState::ATTACK_SKILL;
};

using VersusBattlePtr = std::shared_ptr<VersusBattle>;

}  // namespace fk
