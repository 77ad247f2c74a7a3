#pragma once

#include <optional>
#include <vector>

#include "engine/graph/node_graph.h"
#include "field/monsters/field_monster_view.h"

namespace fk {

class NpcCanvas;

using NpcMonsters = std::vector<RentedView>;

FK_ENUM(NpcParamType, Hp, Atk, Def, Level, MovePoints, Power);
enum class NpcInputType { Fixed_Value, Parameter };

// Nothing for Power, which no monster has.
std::optional<int> ParameterOf(const MonsterInfo& monster, NpcParamType type);

// The monsters that one node hands to the next.
struct NpcNodeMonsterType {
  // Those of the canvas that the flags name.
  NpcMonsters GetActiveMonsterInstances(const NpcCanvas* canvas) const;
  // `monsters`, which from here on lacks those that are gone or going.
  const NpcMonsters& GetSavedMonsterInstances();

  bool isAlly = false, isEnemy = false, isSelf = false;
  NpcMonsters monsters;
};

// One side of a comparison: a fixed value, or a parameter of some monsters.
struct NpcSettings {
  // A fixed value is compared once, and so counts as one monster that is none.
  NpcMonsters GetMonsterInstances() const { return monsters ? *monsters : NpcMonsters(1); }

  NpcInputType inputType = NpcInputType::Fixed_Value;
  int fixedValue = 0;
  bool isFixedValuePercent = false;
  NpcParamType paramSingleType = NpcParamType::Hp;
  const NpcMonsters* monsters = nullptr;
};

using BoolInput = InputKnob<bool>;
using MonstersInput = InputKnob<NpcNodeMonsterType*>;

// A node of a behaviour graph. One that is not valid sets no output, and blocks all that lies downstream.
class NpcNode : public GraphNode {
 public:
  bool Calculate() override;
  void OnChange() override { isValid = IsValid(); }

  NpcCanvas* canvas = nullptr;
  bool isValid = false;

 protected:
  virtual bool IsValid() const { return ConnectedInputCount() == inputs.size(); }
  // Reads the inputs and sets the outputs.
  virtual void OnSetConnections() {}
};

// A node that hands on a value object of its own, through the last of its outputs.
template <class T, class Base = NpcNode>
class NpcScriptableNode : public Base {
 protected:
  explicit NpcScriptableNode(std::string outputName = "Output") : m_valueKnob(this, std::move(outputName)) {}
  void SetValue(T value) { m_valueKnob.value = &(m_value = std::move(value)); }

 private:
  T m_value;
  OutputKnob<T*> m_valueKnob;
};

// A node with a pass output and a fail output.
class NpcConditionNode : public NpcNode {
 protected:
  void SetResult(bool isPass) {
    m_passKnob.value = isPass;
    m_failKnob.value = !isPass;
  }

 private:
  OutputKnob<bool> m_passKnob{this, "Output 1"};
  OutputKnob<bool> m_failKnob{this, "Output 2"};
};

// A condition that also hands on the monsters for which it holds.
class NpcFilterNode : public NpcScriptableNode<NpcNodeMonsterType, NpcConditionNode> {
 protected:
  NpcFilterNode() : NpcScriptableNode("Output 3") {}
  // Keeps the first mention of each.
  void SetPassed(const NpcMonsters& passed);
};

}  // namespace fk
