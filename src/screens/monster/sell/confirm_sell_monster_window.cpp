/*
 * Reads the monsters and their total price from SellMonsterModel once, in Open, so the selection
 * has to be settled before the window is opened.
 */
#include "screens/monster/sell/confirm_sell_monster_window.h"

#include "model/monster/sell_monster_model.h"

namespace fk {

FK_COMPONENT(ConfirmSellMonsterWindow, ConfirmMonstersWindow) { FK_FIELDS(m_totalPriceLabel); }

void ConfirmSellMonsterWindow::Open() {
  UIBase::Open();
  ShowMonsters(SellMonsterModel::GetModel()->SelectedSellMonsters());
  m_totalPriceLabel->SetText(std::to_string(SellMonsterModel::GetModel()->CalcSellPrice()));
}

}  // namespace fk
