#pragma once

#include "field/npc/npc_node.h"

// The nodes of a behaviour graph that draw a route for the monster and send it walking.
namespace fk {

// One step along the longer axis, or along the column where they are equal. Nothing at the target itself.
std::optional<Vec2> GetNextCellTowardTarget(Vec2 pos, Vec2 targetPos);

// A node that can act, when its first input is true.
class INpcAction : public NpcNode {
 public:
  bool IsActionValid() const { return IsValid() && enableNode.Value(); }
  // Does nothing unless the monster can draw a route.
  void DoAction();

 protected:
  Vec2 OwnCell() const;
  // As far as the move points reach.
  void WalkTo(Vec2 goal) const;
  // A step off the grid is no move.
  void StepTo(Vec2 neighbour) const;

 private:
  virtual void Act() = 0;

  BoolInput enableNode{this, "Input 1"};
};

// An action on one of the monsters of its second input: any, or the one with the least or most of a parameter.
class NpcActionNode : public INpcAction {
  FK_TYPE(NpcActionNode);

 public:
  FK_NESTED_ENUM(SelectionType, Min, Max);

  // Null when there is none.
  FieldMonsterView* GetTargetMonster() const;

 private:
  void Act() override;
  virtual void ActOn(Vec2 targetCell) = 0;

  MonstersInput input2Knob{this, "Input 2"};
  NpcParamType param = NpcParamType::Hp;
  bool isRandom = true;
  SelectionType sliderSelection = SelectionType::Min;
};

// Walks into the target.
class NpcAttackActionNode : public NpcActionNode {
  void ActOn(Vec2 targetCell) override { WalkTo(targetCell); }
};

// One step towards the target.
class NpcMoveTowardActionNode : public NpcActionNode {
  void ActOn(Vec2 targetCell) override;
};

// One step away from the target.
class NpcMoveAwayActionNode : public NpcActionNode {
  void ActOn(Vec2 targetCell) override;
};

// Walks to any free cell whose distance, on each axis, lies between the two limits.
class NpcMoveToEmptyCellNode : public INpcAction {
  FK_TYPE(NpcMoveToEmptyCellNode);

  void Act() override;

  int minDistance = 0, maxDistance = 0;
};

}  // namespace fk
