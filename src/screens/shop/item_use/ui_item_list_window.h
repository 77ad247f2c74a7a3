#pragma once

#include <vector>

#include "model/master/item_master_model.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class UIItemDetail;

// One row of an item list. It can be tapped only while the player owns some.
class UIItemListItem : public Component {
  FK_TYPE(UIItemListItem);

 public:
  void Init(const ItemData& itemData, int possessionNum);
  UIItemDetail* ItemDetail() const;

  Event<UIItemListItem*> OnClick;

 private:
  void OnClickItem() { OnClick(this); }

  Ref<UIItemDetail> m_itemDetail;
  Ref<Button> m_button;
};

// Kinds of item, each with the number that the player owns.
class UIItemListWindow : public UIBase {
  FK_TYPE(UIItemListWindow);

 public:
  void Open() override;

 protected:
  using Items = std::vector<std::shared_ptr<ItemData>>;

  virtual Items GetDispItems() const { return ItemMasterModel::GetModel()->GetAllItems().Values(); }
  virtual void OnSelectItem(UIItemListItem* /*item*/) {}

 private:
  void UpdateList();

  TemplatePtr m_itemPrefab;
  Ref<Grid> m_listGrid;
  Ref<ScrollView> m_scrollView;
  Ref<Label> m_noItemMessageLabel;
  std::vector<Ref<UIItemListItem>> m_itemList;
};

// The recovery items that the player owns; choosing one closes the window.
class UIUseItemListWindow : public UIItemListWindow {
  FK_TYPE(UIUseItemListWindow);

 public:
  // Subscriptions last until the window is next deactivated.
  Event<const ItemData&> OnSelect;

 private:
  void OnDisable() override;
  Items GetDispItems() const override;
  void OnSelectItem(UIItemListItem* item) override;
};

}  // namespace fk
