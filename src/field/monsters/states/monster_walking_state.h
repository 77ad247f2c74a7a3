#pragma once

#include "field/monsters/states/monster_states.h"

namespace fk {

// Walks one confirmed move. A drawn route is a series of these: on its owner's client, the end of each asks for the
// next one, or for the combined battle that the route has closed.
class MonsterWalkingState : public MonsterState {
 public:
  static constexpr float MIN_MOVE_DUR = 0.03f;
  static constexpr float MAX_MOVE_DUR = 0.2f;

  void OnEnter() override;
  Routine OnUpdate() override;

  void OnMoveBcast(const MoveResponse& resp);
  // Ends this move at once, with all its steps reported.
  void Finish();
  // Ends the series.
  void FinishTotalWalk() { m_prevMove.reset(); }
  bool CanContinue() const { return m_prevMove.has_value(); }
  // Asks for the route's next move, or drops the route when there is none.
  void ContinueWalking();
  // Goes idle and walks on, unless a walk is what ended the battle.
  void ResumeAfterBattle();
  // Forgets the walk, and reports nothing.
  void Reset();

 private:
  Routine WalkStep(CellId to);
  void PlayChainEffects(FieldMonsterView* ally) const;
  void UpdateMoveNotifications();
  void UpdateMoveSpeed();
  bool RouteGoesOn() const { return m_moveBcast.Tocellid != m_moveBcast.Endcellid; }
  bool IsWayBeingCleared() const;
  void EndMove();

  std::vector<ClientMoveInfo> m_route;
  std::optional<ClientMoveInfo> m_prevMove;
  MonsterMoveResponse m_moveBcast;
  float m_moveDur = MAX_MOVE_DUR;
  size_t m_walkIndex = 0;
};

}  // namespace fk
