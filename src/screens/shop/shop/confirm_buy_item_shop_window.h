#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/dialogs/choice_window.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

class UIIcon;

// Asks whether to buy an item, with the colour stones before and after.
class ConfirmBuyItemShopWindow : public ChoiceWindow {
  FK_TYPE(ConfirmBuyItemShopWindow);

 public:
  static constexpr int CATEGORY_NUM = 4160;

  using UIBase::Open;
  void InitUI(const std::string& itemName, int useNum, int iconId);
  // The actions hold until the next tap on either button.
  void Open(Action onClickOkButton, Action onClickCancelButton);
  void UpdateResourceNumLabel(int64_t before, int64_t after);

 private:
  TextSetterData m_resourceNumText, m_itemNameText;
  Ref<UIIcon> m_icon;
};

}  // namespace fk
