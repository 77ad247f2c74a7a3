/*
 * Fills the combination's confirmation dialog once the base window is open, taking the material
 * list and the price from the one CombineMonsterModel.
 */
#include "screens/monster/combine/confirm_combine_window.h"

#include "model/monster/combine_monster_model.h"

namespace fk {

FK_COMPONENT(ConfirmCombineWindow, ConfirmMonstersWindow) { FK_FIELDS(m_useCoinText); }

void ConfirmCombineWindow::Open() {
  UIBase::Open();
  ShowMonsters(CombineMonsterModel::GetModel()->SelectedMaterialMonsters());
  m_useCoinText.ExecTextSetterFormat(CombineMonsterModel::GetModel()->CalcCombinePrice());
}

}  // namespace fk
