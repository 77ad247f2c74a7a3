#pragma once

#include "screens/monster/selection/base_monster_select_window.h"

namespace fk {

// The first step of combining: picks the monster that gains the experience.
class CombineBaseSelectWindow : public BaseMonsterSelectWindow {
  FK_TYPE(CombineBaseSelectWindow);

 private:
  MonsterModelInfoPtr SelectedMonster() const override;
  void SetSelectedMonster(MonsterModelInfoPtr monster) override;
  Event<MonsterModelInfoPtr, MonsterModelInfoPtr>& SelectionEvent() const override;
  bool IsDisableMonster(const MonsterModelInfo& monster) const override;
  ResourceId NextWindow() const override { return ResourceId::CombineMaterialSelectWindow; }
  void OnSelectMonster(UIMonsterListIcon* icon) override;
};

}  // namespace fk
