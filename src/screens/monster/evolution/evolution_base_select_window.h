/*
 * Adapts the base selection window to evolution by overriding where the choice is stored, which
 * monsters are disabled and which window follows.
 */
#pragma once

#include "screens/monster/selection/base_monster_select_window.h"

namespace fk {

// The first step of evolving: picks the monster.
class EvolutionBaseSelectWindow : public BaseMonsterSelectWindow {
  FK_TYPE(EvolutionBaseSelectWindow);

 private:
  MonsterModelInfoPtr SelectedMonster() const override;
  void SetSelectedMonster(MonsterModelInfoPtr monster) override;
  Event<MonsterModelInfoPtr, MonsterModelInfoPtr>& SelectionEvent() const override;
  // True for a monster that cannot be chosen as the base.
  bool IsDisableMonster(const MonsterModelInfo& monster) const override;
  ResourceId NextWindow() const override { return ResourceId::EvolutionTypeSelectWindow; }
};

}  // namespace fk
