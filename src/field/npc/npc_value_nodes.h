#pragma once

#include "field/npc/npc_node.h"

// The nodes of a behaviour graph that pick monsters and produce values.
namespace fk {

// The allies, the enemies or the monster itself.
class NpcInputNode : public NpcScriptableNode<NpcNodeMonsterType> {
  FK_TYPE(NpcInputNode);

  bool IsValid() const override { return isAlly || isEnemy || isSelf; }
  void OnSetConnections() override;

  bool isAlly = false, isEnemy = false, isSelf = false;
};

// Always true.
class NpcTrueInputNode : public NpcNode {
  void OnSetConnections() override { m_outputKnob.value = true; }

  OutputKnob<bool> m_outputKnob{this, "Output"};
};

// A number to compare with.
class NpcFixedValueNode : public NpcScriptableNode<NpcSettings> {
  FK_TYPE(NpcFixedValueNode);

  void OnSetConnections() override { SetValue({.fixedValue = fixedValue, .isFixedValuePercent = isPercent}); }

  int fixedValue = 0;
  bool isPercent = false;
};

// One parameter of some monsters, to compare with.
class NpcParamSelectionNode : public NpcScriptableNode<NpcSettings> {
  FK_TYPE(NpcParamSelectionNode);

  void OnSetConnections() override;

  MonstersInput m_inputKnob{this, "Input"};
  NpcParamType paramType = NpcParamType::Hp;
};

// A node that combines two to five inputs of one type.
template <class T, class Base>
class NpcOperatorNode : public Base {
 protected:
  using Base::Base;
  bool IsValid() const override { return this->ConnectedInputCount() >= 2; }

  std::vector<const InputKnob<T>*> GetConnectedKnobs() const {
    std::vector<const InputKnob<T>*> connected;
    for (const InputKnob<T>& knob : m_inputKnobs) {
      if (knob.IsConnected()) connected.push_back(&knob);
    }
    return connected;
  }

 private:
  InputKnob<T> m_inputKnobs[5] = {
      {this, "Input 1"}, {this, "Input 2"}, {this, "Input 3"}, {this, "Input 4"}, {this, "Input 5"}};
};

using NpcEvaluationOperatorNode = NpcOperatorNode<bool, NpcConditionNode>;

// Passes when every input is true.
class NpcEvaluationAndOperatorNode : public NpcEvaluationOperatorNode {
  void OnSetConnections() override { SetResult(std::ranges::all_of(GetConnectedKnobs(), &BoolInput::Value)); }
};

// Passes when any input is true.
class NpcEvaluationOrOperatorNode : public NpcEvaluationOperatorNode {
  void OnSetConnections() override { SetResult(std::ranges::any_of(GetConnectedKnobs(), &BoolInput::Value)); }
};

// Combines lists of monsters.
class NpcMonsterOperatorNode : public NpcOperatorNode<NpcNodeMonsterType*, NpcScriptableNode<NpcNodeMonsterType>> {
 protected:
  NpcMonsterOperatorNode() : NpcOperatorNode("Output 1") {}
};

// The monsters that every input holds, each once, in the order of the last.
class NpcMonsterAndOperatorNode : public NpcMonsterOperatorNode {
  void OnSetConnections() override;
};

// The monsters of all inputs, one list after another.
class NpcMonsterOrOperatorNode : public NpcMonsterOperatorNode {
  void OnSetConnections() override;
};

}  // namespace fk
