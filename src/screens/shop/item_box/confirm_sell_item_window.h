#pragma once

#include <memory>

#include "model/item/item_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// Asks once more before the sale of so many of an item, showing the coins it brings.
class ConfirmSellItemWindow : public UIBase {
  FK_TYPE(ConfirmSellItemWindow);

 public:
  static constexpr int CATEGORY_NUM = 4310;

  void SetSellItemInfo(std::shared_ptr<ItemModelInfo> itemInfo, int sellNum);
  void Open() override;

  Action onClickSellItemEvent;
  Action onClickCancelEvent;

 private:
  void InitUI() const;
  void OnClickSellButton();
  void OnClickCancelButton();

  TextSetterData m_messageText{.category = CATEGORY_NUM, .id = 2};
  TextSetterData m_sellItemCoinText{.category = CATEGORY_NUM, .id = 3};
  std::shared_ptr<ItemModelInfo> m_itemInfo;
  int m_sellItemNum = 0;
};

}  // namespace fk
