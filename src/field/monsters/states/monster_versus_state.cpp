/*
 * Plays a normal battle as a chain of steps, linked by the callbacks of animations and effects.
 * The attacker's state shows skills and then its hits; if the defender lives, the defender's own
 * state answers after a short delay. Both sides share one battle object, whose subState records
 * how far the playback has come, so that Cancel knows what is left to display. CreateCancelProcess
 * must run on a state before its steps do, because a step that finds no onCancel stops there.
 */
#include "field/monsters/states/monster_versus_state.h"

#include "app/audio/audio_manager.h"
#include "field/monsters/battles/skill_views.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_walking_state.h"

namespace fk {
namespace {

using SubState = VersusBattle::SubState;
using enum Define::SkillTiming;

void PlayAttackSound(const FieldMonsterView* view) {
  if (view->attackSnd() != Define::Sound::None) AudioManager::Play(view->attackSnd());
}

}  // namespace

FK_STATE(MonsterVersusState);

void MonsterVersusState::CreateCancelProcess(const VersusBattlePtr& battle) {
  // The action holds the battle itself, so it does not depend on currBattle.
  onCancel = Bind(fsm(), [this, battle] { Cancel(battle); });
}

void MonsterVersusState::Reset() {
  onCancel = nullptr;
  currBattle.reset();
}

bool MonsterVersusState::IsAttacker(const FieldMonsterView* monster) const {
  return isActive() && currBattle && currBattle->attacker.view == monster;
}

Action MonsterVersusState::Then(Step step, VersusBattlePtr battle) {
  // The callback keeps its own battle pointer, so a Reset that clears currBattle in the meantime
  // does not take the battle from it.
  return Bind(fsm()->Rental(), [this, step, battle] {
    if (ProcessIfInterrupted(battle)) (this->*step)(battle);
  });
}

// Says whether the battle goes on, and cuts it short if one of its monsters has left it.
bool MonsterVersusState::ProcessIfInterrupted(const VersusBattlePtr& battle) {
  // A missing onCancel means that this side was reset; isCanceled means that either side has cut
  // the battle short.
  if (!onCancel || battle->isCanceled) return false;
  if (!battle->IsInvalid(currBattle.get())) return true;
  CancelIfActive();
  return false;
}

void MonsterVersusState::BeforeAttackPreparation(const VersusBattlePtr& battle) {
  const Action next = Then(&MonsterVersusState::BeforeDefenderPreparation, battle);
  // Without a skill the next step runs at once; otherwise it is handed to the effect as its
  // callback.
  if (!battle->attacker.UsesSkillAt(BEFORE_NORMAL_BTL)) return next();
  fsm()->DisplaySkillActivatedEffect(next);
}

void MonsterVersusState::BeforeDefenderPreparation(const VersusBattlePtr& battle) {
  battle->subState = SubState::DEFENDER_SKILL;
  battle->DisplayOtherSkills(BEFORE_NORMAL_BTL);
  const Action next = Then(&MonsterVersusState::AttackerAnimationSequence, battle);
  if (!battle->defender.UsesSkillAt(BEFORE_NORMAL_BTL)) return next();
  battle->defender.view->DisplaySkillActivatedEffect(next);
}

// One hit at a time, until none is left.
void MonsterVersusState::AttackerAnimationSequence(const VersusBattlePtr& battle) {
  // AfterDefenderRecieveHit comes back here after each hit, so apart from an interruption this
  // test is the only way out of the loop.
  if (battle->attacker.IsDmgDone()) {
    battle->subState = SubState::ATTACK_RESULT;
    return OnDefenderReaction(battle, true);
  }
  battle->subState = SubState::ATTACK_ANIM;
  PlayAttackAnimation(battle->defender.view->Position(), Then(&MonsterVersusState::AfterDefenderRecieveHit, battle));
}

void MonsterVersusState::AfterDefenderRecieveHit(const VersusBattlePtr& battle) {
  battle->subState = SubState::ATTACK_BEFORE_HIT_SKILL_EFFECTS;
  PlayAttackSound(fsm());
  if (battle->defender.UsesSkillAt(BEFORE_RECEIVE_NORMAL_BTL_HIT)) battle->defender.view->DisplaySkillActivatedEffect();
  battle->DisplayOtherSkills(BEFORE_RECEIVE_NORMAL_BTL_HIT);
  battle->DisplayNormalBattleHitEffect(battle->attacker, battle->defender);
  AttackerAnimationSequence(battle);
}

void MonsterVersusState::OnDefenderReaction(const VersusBattlePtr& battle, bool doesDefenderRetaliate) {
  const VersusMainBattleMonster& defender = battle->defender;
  if (defender.UsesSkillAt(AFTER_RECEIVE_NORMAL_BTL_HIT)) {
    defender.GetUsedSkill()->PlaySkillActivation(defender.view->Position());
  }
  battle->DisplayOtherSkills(AFTER_RECEIVE_NORMAL_BTL_HIT);
  if (defender.isDead) return OnDefenderKilled(battle);

  battle->DefenderStillLives();
  // Runs on the defender's state, so fsm(), onCancel and currBattle are the defender's from here
  // on. Cancel passes false, as DefCancelSequence then shows the retaliation's result itself.
  if (doesDefenderRetaliate) Dispatcher::Start(defender.view->Rental(), defender.view->versusState->Retaliate(battle));
}

void MonsterVersusState::OnDefenderKilled(const VersusBattlePtr& battle) {
  // Set first: a cancel that arrives from here on finds DEF_RESULT and only resets.
  battle->subState = SubState::DEF_RESULT;
  const RentedView attacker = battle->attacker.view;
  const RentedView defender = battle->defender.view;
  battle->defender.DisplayRemainingDmgAmtEffects(battle->attacker);
  if (!battle->attacker.isSkillDeath) {
    battle->attacker.DisplayLevelUpEffects();
  } else if (attacker) {
    attacker->GetKilled(defender);
  }

  if (defender) {
    // The walk goes on in the callback given to the death, not at once as in the branch below.
    defender->GetKilled(attacker, Unowned([battle] { battle->ContinueWalking(); }));
  } else {
    // It has left the field ahead of its death.
    if (attacker) attacker->Rest();
    battle->ContinueWalking();
    FieldMonsterViewPanel::instance()->RequestBlockClearIfWon();
  }
  Reset();
}

// The battle is passed by value, since a reference could dangle across the wait.
Routine MonsterVersusState::Retaliate(VersusBattlePtr battle) {
  co_await Seconds(RETALIATE_DELAY);
  if (ProcessIfInterrupted(battle)) PlayRetaliateAnimation(battle);
}

void MonsterVersusState::PlayRetaliateAnimation(const VersusBattlePtr& battle) {
  // The mirror of AttackerAnimationSequence: AfterReceiveNormalBattleHit returns here until the
  // defender's damage is done.
  if (battle->defender.IsDmgDone()) return OnAttackerReaction(battle);
  battle->subState = SubState::RETALIATE_ANIM;
  PlayAttackAnimation(battle->attacker.view->Position(),
                      Then(&MonsterVersusState::AfterReceiveNormalBattleHit, battle));
}

void MonsterVersusState::AfterReceiveNormalBattleHit(const VersusBattlePtr& battle) {
  battle->subState = SubState::DEF_BEFORE_HIT_SKILL_EFFECTS;
  PlayAttackSound(fsm());
  if (battle->attacker.UsesSkillAt(BEFORE_RECEIVE_NORMAL_BTL_HIT)) battle->attacker.view->DisplaySkillActivatedEffect();
  battle->DisplayNormalBattleHitEffect(battle->defender, battle->attacker);
  PlayRetaliateAnimation(battle);
}

void MonsterVersusState::OnAttackerReaction(const VersusBattlePtr& battle) {
  battle->subState = SubState::DEF_RESULT;
  const RentedView attacker = battle->attacker.view;
  const RentedView defender = battle->defender.view;
  if (battle->attacker.isDead) {
    if (attacker) attacker->GetKilled(defender);
    battle->defender.DisplayLevelUpEffects();
    battle->DefenderStillLives();
  } else if (attacker) {
    attacker->BeginActionLock();
    attacker->Rest();
  }
  // Does nothing if the defender is already walking, as when its new walk cancelled this battle.
  if (defender) defender->walkingState->ResumeAfterBattle();
  Reset();
}

// Jumps to the battle's end, showing at once whatever was still to come.
void MonsterVersusState::Cancel(const VersusBattlePtr& battle) {
  // Both monsters can hold a cancel action for the same battle. The first marks it as canceled, so
  // the second, or one that comes after the result, only resets its own state.
  if (!std::exchange(battle->isCanceled, true) && battle->subState != SubState::DEF_RESULT) {
    // Relies on the order of SubState. During ATTACK_ANIM the rest of the attack and then the
    // retaliation are shown; during RETALIATE_ANIM only the retaliation is left.
    if (battle->subState < SubState::ATTACK_RESULT) {
      if (battle->attacker.view) battle->attacker.view->rigModel->CancelAttack();
      battle->attacker.DisplayRemainingDmgAmtEffects(battle->defender);
      OnDefenderReaction(battle, false);
    }
    if (!battle->defender.isDead) DefCancelSequence(battle);
  }
  Reset();
}

void MonsterVersusState::DefCancelSequence(const VersusBattlePtr& battle) {
  battle->defender.DisplayRemainingDmgAmtEffects(battle->attacker);
  // Over a dead attacker they are shown with its death.
  if (!battle->attacker.isDead) battle->defender.DisplayLevelUpEffects();
  if (battle->defender.view) battle->defender.view->rigModel->CancelAttack();
  OnAttackerReaction(battle);
}

}  // namespace fk
