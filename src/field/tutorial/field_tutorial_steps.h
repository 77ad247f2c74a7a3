#pragma once

#include <vector>

#include "battle/protocol/messages.h"
#include "engine/scene/routine.h"
#include "field/tutorial/tutorial_state.h"
#include "model/monster/monster_model_info.h"

// The steps that set the tutorial's field up, and that wait for what the player does on it.
namespace fk {

class UIFieldMonsterBox;

// Waits until a monster of the box is selected.
class MonsterBoxSelectionTutorialState : public ITutorialState {
 public:
  void Update() override;
};

// Waits until a monster is placed.
class MonsterPlacementTutorialState : public ITutorialState {
 public:
  void Begin() override;
};

// Places the monster of one of the box's icons, without the player.
class UserMonsterPlacementTutorialState : public ITutorialState {
 public:
  UserMonsterPlacementTutorialState(const UIFieldMonsterBox& box, int monsterIndex, CellId cellId);
  void Begin() override;

 private:
  MonsterModelInfoPtr m_monster;
  CellId m_cellId;
};

// Places one of the opponents that the tutorial's field settings list.
class NpcPlacementTutorialState : public ITutorialState {
 public:
  NpcPlacementTutorialState(int npcMonsterIndex, CellId cellId)
      : m_npcMonsterIndex(npcMonsterIndex), m_cellId(cellId) {}
  void Begin() override;

 private:
  Routine Place();

  int m_npcMonsterIndex;
  CellId m_cellId;
};

// Shows a path and waits until a monster has walked it. Any other route is wiped, and fails the step.
class MonsterMoveTutorialState : public ITutorialState {
 public:
  // The first is a compressed route, and the second every cell along it.
  MonsterMoveTutorialState(std::vector<CellId> expectedMovePath, std::vector<CellId> handMovePath, int failStateOffset)
      : m_expectedMovePath(std::move(expectedMovePath)),
        m_handMovePath(std::move(handMovePath)),
        m_failStateOffset(failStateOffset) {}

  int failStateOffset() const override { return m_failStateOffset; }
  void Begin() override;
  bool Fail() const override { return m_isFail; }

 private:
  void OnWrongMove(uint32_t monsterId);

  std::vector<CellId> m_expectedMovePath;
  std::vector<CellId> m_handMovePath;
  int m_failStateOffset;
  bool m_isFail = false;
};

// Waits for a normal battle.
class NormalBattleTutorialState : public ITutorialState {
 public:
  void Begin() override;
};

// Waits for a combined battle.
class CombinedBattleTutorialState : public ITutorialState {
 public:
  void Begin() override;
};

}  // namespace fk
