#pragma once

#include "screens/monster/confirm/confirm_monsters_window.h"

namespace fk {

// Lists the monsters of a sale and what they bring.
class ConfirmSellMonsterWindow : public ConfirmMonstersWindow {
  FK_TYPE(ConfirmSellMonsterWindow);

 public:
  void Open() override;

 private:
  Ref<Label> m_totalPriceLabel;
};

}  // namespace fk
