#pragma once

#include "field/monsters/battles/versus_battle.h"
#include "field/monsters/states/monster_battle_states.h"

namespace fk {

// Plays back one side of a normal battle: the attacker's state runs the attack, and the defender's the retaliation.
class MonsterVersusState : public MonsterBaseBattleState {
 public:
  static constexpr float RETALIATE_DELAY = 0.4f;

  // Makes it this monster's battle.
  void SetCurrentBattle(const VersusBattlePtr& battle) { currBattle = battle; }
  // From now on `onCancel` cuts that battle short.
  void CreateCancelProcess(const VersusBattlePtr& battle);
  void Reset();
  bool IsAttacker(const FieldMonsterView* monster) const;

  void BeforeAttackPreparation(const VersusBattlePtr& battle);

 private:
  using Step = void (MonsterVersusState::*)(const VersusBattlePtr&);
  // The step as a callback, which runs only if the battle still goes on then.
  Action Then(Step step, VersusBattlePtr battle);
  bool ProcessIfInterrupted(const VersusBattlePtr& battle);

  void BeforeDefenderPreparation(const VersusBattlePtr& battle);
  void AttackerAnimationSequence(const VersusBattlePtr& battle);
  void AfterDefenderRecieveHit(const VersusBattlePtr& battle);
  void OnDefenderReaction(const VersusBattlePtr& battle, bool doesDefenderRetaliate);
  void OnDefenderKilled(const VersusBattlePtr& battle);

  Routine Retaliate(VersusBattlePtr battle);
  void PlayRetaliateAnimation(const VersusBattlePtr& battle);
  void AfterReceiveNormalBattleHit(const VersusBattlePtr& battle);
  void OnAttackerReaction(const VersusBattlePtr& battle);

  void Cancel(const VersusBattlePtr& battle);
  void DefCancelSequence(const VersusBattlePtr& battle);

  VersusBattlePtr currBattle;
};

}  // namespace fk
