#pragma once

#include <cstdint>

#include "model/shop/shop_model.h"
#include "ui/framework/dialogs/choice_window.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

// Asks whether to buy a box-shop offer, with the colour stones before and after.
class ConfirmBuyBoxShopWindow : public ChoiceWindow {
  FK_TYPE(ConfirmBuyBoxShopWindow);

 public:
  static constexpr int CATEGORY_NUM = 4260;

  using UIBase::Open;
  // The actions hold until the next tap on either button.
  void Open(const BoxShopItemInfo& info, Callback<void(const BoxShopItemInfo&)> onClickOkButton,
            Action onClickCancelButton);
  const BoxShopItemInfo& ShopItemInfo() const { return m_shopItemInfo; }

 private:
  void InitUI(const BoxShopItemInfo& info);
  void UpdateResourceNumLabel(int64_t before, int64_t after);

  TextSetterData m_itemNameText, m_beforeResourceText, m_afterResourceText;
  BoxShopItemInfo m_shopItemInfo;
};

}  // namespace fk
