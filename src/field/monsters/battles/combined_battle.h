#pragma once

#include "field/monsters/field_monster_view.h"

namespace fk {

// Plays back a battle against what a route enclosed: all attackers strike towards its middle, and the first hit shows
// the whole result. Always held by a shared_ptr.
class CombinedBattle : public std::enable_shared_from_this<CombinedBattle> {
 public:
  // Lights the territories, and puts the records after the battle into the views.
  explicit CombinedBattle(CombinedBtlResponse resp);
  // It may be over before this returns.
  void Start();

 private:
  struct Defender {
    RentedView view;
    uint32_t hp;
  };
  struct Damage {
    Vec2 position;
    uint32_t amount;
  };

  void ActivateTerritories();
  FieldMonsterView* GetUpdatedMonster(const MonsterInfo& record);
  void BattleResultProcess(FieldMonsterView* attacker);
  void DisplayDamages() const;
  void UpdateHp() const;
  void LevelUpEffects() const;
  void DamageOrKillDefenders() const;
  void FinishBattle();
  void TakeDefenderCells() const;
  static void FinishAttackerSequence(FieldMonsterView* monster);

  CombinedBtlResponse m_resp;
  RentedView m_initAttacker;
  std::vector<RentedView> m_attackers;
  std::vector<Defender> m_defenders;
  std::vector<RentedView> m_levelledUp;
  std::vector<Damage> m_damages;
  Vec2 m_lookPos;
  bool m_hasHitDisplayed = false;
};

}  // namespace fk
