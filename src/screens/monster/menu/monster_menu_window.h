/*
 * Declares a menu whose four forward buttons differ only in the ResourceId they hand to GoTo; a
 * further button needs a handler here and its name in the FK_HANDLERS list.
 */
#pragma once

#include "ui/framework/windows/resource_id.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Leads to the monster list, combining, evolving and selling.
class MonsterMenuWindow : public UIBase {
  FK_TYPE(MonsterMenuWindow);

 private:
  void OnClickMonsterListButton() { GoTo(ResourceId::MonsterList2); }
  void OnClickCombineMonsterButton() { GoTo(ResourceId::CombineBaseSelectWindow); }
  void OnClickEvolutionMonsterButton() { GoTo(ResourceId::EvolutionBaseSelectWindow); }
  void OnClickSellMonsterButton() { GoTo(ResourceId::SellMonsterSelectWindow); }
  void OnClickBackButton();
  void GoTo(ResourceId id);
};

}  // namespace fk
