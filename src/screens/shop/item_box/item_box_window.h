#pragma once

#include <memory>

#include "model/item/item_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIItemDetail;
class UITabContents;

// One row of the item box: an item, the number owned, and its sell and use buttons.
class ItemBoxListItem : public Component {
  FK_TYPE(ItemBoxListItem);

 public:
  using ItemHandler = Callback<void(const std::shared_ptr<ItemModelInfo>&)>;

  void SetItemData(std::shared_ptr<ItemModelInfo> item);
  void SetSellItemCallback(ItemHandler handler) { m_onClickSellButton = std::move(handler); }
  void SetUseItemCallback(ItemHandler handler) { m_onClickUseItemButton = std::move(handler); }

 private:
  void OnClickSellButton() const;
  void OnClickUseItemButton() const;

  Ref<UIItemDetail> m_itemDetail;
  std::shared_ptr<ItemModelInfo> m_itemInfo;
  ItemHandler m_onClickSellButton;
  ItemHandler m_onClickUseItemButton;
};

// Every item that the player owns, against the box's capacity. From here items are sold, and recovery items used.
class ItemBoxWindow : public UIBase {
  FK_TYPE(ItemBoxWindow);

 public:
  static constexpr int CATEGORY_NUM = 1300;

  void Open() override;

  // Run once by the back button; the opener sets it.
  Action OnBackEvent;

 private:
  void InitUI();
  void UpdateItemList();
  void UpdateHasNumLabel() const;
  void OnClickSellItemButton(const std::shared_ptr<ItemModelInfo>& item);
  void OnClickUseItemButton(const std::shared_ptr<ItemModelInfo>& item);
  void OnSold(const std::shared_ptr<ItemModelInfo>& item, int count, const SellItemModelInfo& result);
  void OnClickCloseButton();
  void OnClickBackButton();

  Ref<ScrollView> m_itemListScroll;
  Ref<Grid> m_itemListGrid;
  // Content 0 is the list, and 1 the message that the box is empty.
  Ref<UITabContents> m_switchEmptyListItem;
  TextSetterData m_boxNumText{.category = CATEGORY_NUM, .id = 200};
  TemplatePtr m_listItemPrefab;
};

}  // namespace fk
