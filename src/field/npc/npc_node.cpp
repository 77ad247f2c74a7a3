/*
 * Holds what the behaviour graph's nodes share: reading a monster's parameters, collecting and
 * pruning monster lists, and the validity check before a node computes its outputs.
 */
#include "field/npc/npc_node.h"

#include "field/npc/npc_canvas.h"

namespace fk {

std::optional<int> ParameterOf(const MonsterInfo& monster, NpcParamType type) {
  switch (type) {
    case NpcParamType::Hp: return monster.Hp;
    case NpcParamType::Atk: return monster.Atk;
    case NpcParamType::Def: return monster.Def;
    case NpcParamType::Level: return monster.Level;
    case NpcParamType::MovePoints: return monster.Ap;
    case NpcParamType::Power: break;
  }
  return std::nullopt;
}

NpcMonsters NpcNodeMonsterType::GetActiveMonsterInstances(const NpcCanvas* canvas) const {
  NpcMonsters named;
  if (!canvas) return named;
  if (isAlly) named.insert(named.end(), canvas->allies.begin(), canvas->allies.end());
  if (isEnemy) named.insert(named.end(), canvas->enemies.begin(), canvas->enemies.end());
  if (isSelf) named.push_back(canvas->self);
  // An entry can be null, such as a self that was never set.
  std::erase(named, nullptr);
  return named;
}

const NpcMonsters& NpcNodeMonsterType::GetSavedMonsterInstances() {
  // Prunes the supplying node's own list, so its other readers see the shorter one too. The null
  // test comes first because the others dereference the view.
  std::erase_if(monsters, [](FieldMonsterView* view) { return !view || !view->IsValid() || !view->IsInteractable(); });
  return monsters;
}

bool NpcNode::Calculate() {
  isValid = IsValid();
  if (isValid) OnSetConnections();
  return isValid;
}

void NpcFilterNode::SetPassed(const NpcMonsters& passed) {
  NpcMonsters distinct;
  for (FieldMonsterView* view : passed) {
    if (view && std::ranges::count(distinct, view, &RentedView::Get) == 0) distinct.push_back(view);
  }
  // Judged by the unfiltered list: two fixed values that compare true pass only a null, which
  // gives a true result with no monsters.
  SetResult(!passed.empty());
  SetValue({.monsters = std::move(distinct)});
}

}  // namespace fk
