/*
 * Connects the general base selection to EvolutionMonsterModel, which holds the chosen monster and
 * announces changes, so the window keeps no copy of its own.
 */
#include "screens/monster/evolution/evolution_base_select_window.h"

#include "model/monster/evolution_monster_model.h"

namespace fk {

FK_COMPONENT(EvolutionBaseSelectWindow, BaseMonsterSelectWindow) {}

MonsterModelInfoPtr EvolutionBaseSelectWindow::SelectedMonster() const {
  return EvolutionMonsterModel::GetModel()->SelectedBaseMonster();
}

void EvolutionBaseSelectWindow::SetSelectedMonster(MonsterModelInfoPtr monster) {
  EvolutionMonsterModel::GetModel()->SetSelectedBaseMonster(std::move(monster));
}

Event<MonsterModelInfoPtr, MonsterModelInfoPtr>& EvolutionBaseSelectWindow::SelectionEvent() const {
  return EvolutionMonsterModel::GetModel()->OnChangeSelectedBaseMonster;
}

bool EvolutionBaseSelectWindow::IsDisableMonster(const MonsterModelInfo& monster) const {
  // Disables a monster whose BoxFlag is off, that has no species data or that has nothing to
  // evolve into. The species is checked for null before its list is read.
  return !monster.BoxFlag || !monster.Master() || monster.Master()->EvolIds.empty();
}

}  // namespace fk
