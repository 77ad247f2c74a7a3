/*
 * Supplies the base window's hooks with the base monster held by CombineMonsterModel, where the
 * material window finds it later.
 */
#include "screens/monster/combine/combine_base_select_window.h"

#include "model/monster/combine_monster_model.h"
#include "ui/framework/icons/ui_monster_list_icon.h"

namespace fk {

FK_COMPONENT(CombineBaseSelectWindow, BaseMonsterSelectWindow) {}

MonsterModelInfoPtr CombineBaseSelectWindow::SelectedMonster() const {
  return CombineMonsterModel::GetModel()->SelectedBaseMonster();
}

void CombineBaseSelectWindow::SetSelectedMonster(MonsterModelInfoPtr monster) {
  CombineMonsterModel::GetModel()->SetSelectedBaseMonster(std::move(monster));
}

Event<MonsterModelInfoPtr, MonsterModelInfoPtr>& CombineBaseSelectWindow::SelectionEvent() const {
  return CombineMonsterModel::GetModel()->OnChangeSelectedBaseMonster;
}

bool CombineBaseSelectWindow::IsDisableMonster(const MonsterModelInfo& monster) const {
  // With a MaxLevel of 50, a monster at 49 can still be chosen and one at 50 is disabled, as it
  // has no level left to gain.
  return !monster.BoxFlag || !monster.Master() || monster.Level >= monster.Master()->MaxLevel;
}

void CombineBaseSelectWindow::OnSelectMonster(UIMonsterListIcon* icon) {
  // Only BoxFlag stops the tap here; a monster at its maximum level still goes to the base class.
  if (icon->MonsterInfo()->BoxFlag) BaseMonsterSelectWindow::OnSelectMonster(icon);
}

}  // namespace fk
