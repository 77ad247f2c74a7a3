#pragma once

#include "field/monsters/field_monster_view.h"

// The plain phases of a field monster's life. A state that is left because its view was parked does nothing more.
namespace fk {

using MonsterState = BaseState<FieldMonsterView>;

// In the pool.
class MonsterInactiveState : public MonsterState {};

// Drops onto its cell.
class MonsterSpawnState : public MonsterState {
 public:
  static constexpr float FALL_HEIGHT = 100;
  static constexpr float FALL_TIME = 0.5f;

  void OnEnter() override;
  void OnExit() override;

 private:
  Vec2 m_defaultPosition;
};

// Stands on its cell.
class MonsterIdleState : public MonsterState {
 public:
  void OnEnter() override;
};

// Shrinks away to its owner's box, and then leaves the field.
class MonsterComeHomeState : public MonsterState {
 public:
  void OnEnter() override;

 private:
  void Shrink();
};

// Fades out, and then leaves the field.
class MonsterDeathState : public MonsterState {
 public:
  void OnEnter() override;
  void OnExit() override;

  // Runs once, just before the monster leaves.
  Action onFinish;
};

}  // namespace fk
