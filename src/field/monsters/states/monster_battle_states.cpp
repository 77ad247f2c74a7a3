#include "field/monsters/states/monster_battle_states.h"

#include "field/monsters/battles/skill_views.h"

namespace fk {

FK_STATE(MonsterGroupBattleState);

void MonsterBaseBattleState::OnEnter() {
  MonsterState::OnEnter();
  fsm()->ResetPosition();
}

void MonsterBaseBattleState::PlayAttackAnimation(Vec2 target, Action onHitEvent) const {
  fsm()->rigModel->LookAt(target);
  if (fsm()->skillView) fsm()->skillView->PlayCustomAttackSound();
  fsm()->rigModel->PlayAttackAnim(std::move(onHitEvent));
}

// A cancelled hit is dropped: left in the queue, it would use up the event of the monster's next attack.
void MonsterGroupBattleState::Attack(Vec2 lookPosition, Action onHit, Action onCanceled) {
  onCancel = Bind(fsm(), [this, onCanceled] {
    onCancel = nullptr;
    fsm()->rigModel->CancelAttack();
    onCanceled();
  });
  PlayAttackAnimation(lookPosition, Bind(fsm()->Rental(), [this, onHit] {
                        onCancel = nullptr;
                        onHit();
                      }));
}

}  // namespace fk
