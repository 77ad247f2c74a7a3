#pragma once

#include "field/npc/npc_node.h"

// The nodes of a behaviour graph that decide true or false.
namespace fk {

// Compares every value of its first input with every value of its second. The first one's monster passes, or the
// second one's where the first is a fixed value or the controlled monster against others.
class NpcValueComparisonNode : public NpcFilterNode {
  virtual bool IsPass(int a, int b) const = 0;
  void OnSetConnections() override;
  bool Process(const FieldMonsterView* m1, const FieldMonsterView* m2, const NpcSettings& settings1,
               const NpcSettings& settings2) const;

  InputKnob<NpcSettings*> m_input1Knob{this, "Input 1"};
  InputKnob<NpcSettings*> m_input2Knob{this, "Input 2"};
};

class NpcEqualComparisonNode : public NpcValueComparisonNode {
  bool IsPass(int a, int b) const override { return a == b; }
};

class NpcGreaterComparisonNode : public NpcValueComparisonNode {
  bool IsPass(int a, int b) const override { return a > b; }
};

class NpcLessComparisonNode : public NpcValueComparisonNode {
  bool IsPass(int a, int b) const override { return a < b; }
};

// The monsters of one element pass.
class NpcHasAttributeNode : public NpcFilterNode {
  FK_TYPE(NpcHasAttributeNode);

  void OnSetConnections() override;

  MonstersInput m_inputKnob{this, "Input"};
  ApiDefine::Attribute attribute = ApiDefine::Attribute::Fire;
};

// A monster of the second input passes when it stands in some relation to one of the first.
class NpcRelationNode : public NpcFilterNode {
  virtual bool IsRelated(const FieldMonsterView& m1, const FieldMonsterView& m2) const = 0;
  void OnSetConnections() override;

  MonstersInput m_input1Knob{this, "Input 1"};
  MonstersInput m_input2Knob{this, "Input 2"};
};

// The relation is that of the first monster's element to the second's.
class NpcAttributeComparisonNode : public NpcRelationNode {
  FK_TYPE(NpcAttributeComparisonNode);

  bool IsRelated(const FieldMonsterView& m1, const FieldMonsterView& m2) const override;

  bool isStronger = false, isWeaker = false, isNoChange = false, isSameType = false;
};

// The relation is the number of steps between the two.
class NpcDistanceNode : public NpcRelationNode {
  FK_TYPE(NpcDistanceNode);

  bool IsRelated(const FieldMonsterView& m1, const FieldMonsterView& m2) const override;

  // Greater goes before equal, and less holds when neither is set.
  bool isGreater = false, isEqual = false, isLess = false;
  int value = 0;
};

// A team has no power to measure, so these two always pass.
class NpcTeamLessPowerComparisonNode : public NpcConditionNode {
  void OnSetConnections() override { SetResult(true); }
};

class NpcTeamMorePowerComparisonNode : public NpcConditionNode {
  void OnSetConnections() override { SetResult(true); }
};

// Lets a true input pass, and then none for some seconds.
class NpcPassLockTimeLimitNode : public NpcConditionNode {
  FK_TYPE(NpcPassLockTimeLimitNode);

  void OnSetConnections() override;

  BoolInput m_inputKnob{this, "Input"};
  // The maximum itself is never drawn.
  int minLockDuration = 5, maxLockDuration = 10;
  std::optional<int64_t> m_unlockTime;
};

// Lets a true input pass by chance. A false one neither passes nor fails.
class NpcRandomChanceNode : public NpcConditionNode {
  FK_TYPE(NpcRandomChanceNode);

  void OnSetConnections() override;

  BoolInput m_inputKnob{this, "Input"};
  int passPercent = 50;
};

}  // namespace fk
