#pragma once

#include "screens/monster/confirm/confirm_monsters_window.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

// Lists the materials of a combination and its price.
class ConfirmCombineWindow : public ConfirmMonstersWindow {
  FK_TYPE(ConfirmCombineWindow);

 public:
  void Open() override;

 private:
  TextSetterData m_useCoinText;
};

}  // namespace fk
