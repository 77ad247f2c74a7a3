#pragma once

#include "field/monsters/states/monster_states.h"

namespace fk {

// What the two battle states share.
class MonsterBaseBattleState : public MonsterState {
 public:
  void OnEnter() override;
  void CancelIfActive() const { onCancel(); }

  // Cuts short the battle that this monster takes part in. It outlasts the state, as the battle may.
  Action onCancel;

 protected:
  void PlayAttackAnimation(Vec2 target, Action onHitEvent) const;
};

// Attacks in a combined battle.
class MonsterGroupBattleState : public MonsterBaseBattleState {
 public:
  // Only the first of the two callbacks to fall due runs.
  void Attack(Vec2 lookPosition, Action onHit, Action onCanceled);
};

}  // namespace fk
