#pragma once

#include <cstdint>
#include <memory>

#include "model/item/item_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class StreakClicker;
class UIItemDetail;
class UITabContents;

// Coins for that many of the item. Wide, since a count of a dear item can pass what an int holds.
int64_t CalcTotalSellPrice(const ItemModelInfo& item, int count);

// Chooses how many of an item to sell, with a slider or with plus and minus buttons that repeat while held.
class SellItemNumWindow : public UIBase {
  FK_TYPE(SellItemNumWindow);

 public:
  static constexpr int CATEGORY_NUM = 1310;

  using UIBase::Open;
  // `onClickSellButton` gets the count once the player has confirmed the sale.
  void Open(std::shared_ptr<ItemModelInfo> itemInfo, Callback<void(int)> onClickSellButton, Action onClickCancelButton);
  int SellCount() const { return m_sellCount; }

 private:
  void InitUI();
  void UpdateCount(int count);
  void OnChangeSliderValue();
  void OnClickNumSelectButton(int addCount);
  void OnClickCancelButton();
  void OnClickSellButton();
  int OwnedCount() const { return m_itemInfo ? m_itemInfo->Num : 0; }

  Ref<UIItemDetail> m_itemDetail;
  TextSetterData m_sellPriceOnceText{.category = CATEGORY_NUM, .id = 102};
  TextSetterData m_sellNumText{.category = CATEGORY_NUM, .id = 106};
  TextSetterData m_coinNumText{.category = CATEGORY_NUM, .id = 201};
  Ref<Slider> m_slider;
  Ref<StreakClicker> m_plusButton, m_minusButton;
  // Content 1, the live button, while the count is above 0.
  Ref<UITabContents> m_sellButtonSwitch;

  std::shared_ptr<ItemModelInfo> m_itemInfo;
  int m_sellCount = 0;
  Callback<void(int)> onClickSellButtonEvent;
  Action onClickCancelButtonEvent;
};

}  // namespace fk
