/*
 * Produces the monster lists and comparison values that the condition nodes consume. Input nodes
 * take monsters from the canvas, operator nodes merge such lists, and a parameter selection turns
 * a list into one side of a comparison.
 */
#include "field/npc/npc_value_nodes.h"

#include "engine/scene/schema.h"

namespace fk {

FK_RECORD(NpcInputNode) { FK_FIELDS(isAlly, isEnemy, isSelf); }
FK_RECORD(NpcFixedValueNode) { FK_FIELDS(fixedValue, isPercent); }
FK_RECORD(NpcParamSelectionNode) { FK_FIELDS(paramType); }

void NpcInputNode::OnSetConnections() {
  NpcNodeMonsterType picked{.isAlly = isAlly, .isEnemy = isEnemy, .isSelf = isSelf};
  // The flags must be set already, as they choose which of the canvas's lists are taken.
  picked.monsters = picked.GetActiveMonsterInstances(canvas);
  SetValue(std::move(picked));
}

void NpcParamSelectionNode::OnSetConnections() {
  // Only a pointer to the list is handed on, so the supplying node must outlive its use.
  SetValue(
      {.inputType = NpcInputType::Parameter, .paramSingleType = paramType, .monsters = &m_inputKnob.Value()->monsters});
}

void NpcMonsterAndOperatorNode::OnSetConnections() {
  const auto knobs = GetConnectedKnobs();
  NpcMonsters common;
  // The last input supplies candidates and order, and IsValid ensures that there are at least two.
  // From A, B, C and then C, A comes C, A.
  for (FieldMonsterView* view : knobs.back()->Value()->monsters) {
    const auto holds = [view](const NpcMonsters& list) { return std::ranges::count(list, view, &RentedView::Get) > 0; };
    const auto inputHolds = [&](const MonstersInput* knob) { return holds(knob->Value()->monsters); };
    if (!holds(common) && std::ranges::all_of(knobs, inputHolds)) common.push_back(view);
  }
  SetValue({.monsters = std::move(common)});
}

void NpcMonsterOrOperatorNode::OnSetConnections() {
  NpcMonsters all;
  for (const MonstersInput* knob : GetConnectedKnobs()) {
    // Repeats stay: A, B and then B give A, B, B.
    std::ranges::copy(knob->Value()->monsters, std::back_inserter(all));
  }
  SetValue({.monsters = std::move(all)});
}

}  // namespace fk
