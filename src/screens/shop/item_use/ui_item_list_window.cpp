/*
 * Shows a scrolling list of items in a pool of rows, and narrows it to usable recovery items in
 * the derived window. UpdateList asks the virtual GetDispItems what to show, and a row's tap goes
 * to the virtual OnSelectItem, so a new kind of list overrides just those two.
 */
#include "screens/shop/item_use/ui_item_list_window.h"

#include "app/widgets/ui_utility.h"
#include "model/item/item_model.h"
#include "screens/shop/item_use/ui_item_detail.h"

namespace fk {

namespace {

int OwnedCount(const ItemData& item) { return ItemModel::GetModel()->GetItemInfo(item.Id)->Num; }

}  // namespace

FK_COMPONENT(UIItemListItem, Component) {
  FK_FIELDS(m_itemDetail, m_button);
  FK_HANDLERS(OnClickItem);
}

void UIItemListItem::Init(const ItemData& itemData, int possessionNum) {
  m_itemDetail->SetItem(itemData, possessionNum);
  m_button->SetInteractable(possessionNum != 0);
}

UIItemDetail* UIItemListItem::ItemDetail() const { return m_itemDetail; }

FK_COMPONENT(UIItemListWindow, UIBase) { FK_FIELDS(m_itemPrefab, m_listGrid, m_scrollView, m_noItemMessageLabel); }

void UIItemListWindow::Open() {
  UpdateList();
  UIBase::Open();
}

void UIItemListWindow::UpdateList() {
  const Items items = GetDispItems();
  // The pool only grows. Each row subscribes once, when it is made, so reopening does not make a
  // tap count twice.
  while (m_itemList.size() < items.size()) {
    auto* row = m_itemPrefab->Instantiate<UIItemListItem>(m_listGrid->GetNode());
    row->GetNode()->SetName("Row" + std::to_string(m_itemList.size()));
    row->OnClick += Bind(this, &UIItemListWindow::OnSelectItem);
    m_itemList.emplace_back(row);
  }
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    // Rows beyond the items are hidden and kept: with 5 rows and 3 items, the last two are
    // switched off.
    m_itemList[i]->GetNode()->SetActive(i < items.size());
    if (i < items.size()) m_itemList[i]->Init(*items[i], OwnedCount(*items[i]));
  }
  m_listGrid->Reposition();
  if (m_scrollView) m_scrollView->ResetPosition();
  UIUtility::SetActive(m_noItemMessageLabel, items.empty());
}

FK_COMPONENT(UIUseItemListWindow, UIItemListWindow) {}

void UIUseItemListWindow::OnDisable() {
  UIItemListWindow::OnDisable();
  OnSelect.Clear();
}

UIItemListWindow::Items UIUseItemListWindow::GetDispItems() const {
  return ItemMasterModel::GetModel()->GetAllItems().Where(
      [](const ItemData& item) { return item.Type == ApiDefine::ItemType::Recovery && OwnedCount(item) > 0; });
}

void UIUseItemListWindow::OnSelectItem(UIItemListItem* item) {
  if (IsClosing() || item->ItemDetail()->PossessionNum() <= 0) return;
  // Subscribers are told before Close, because deactivating the window clears them in OnDisable.
  OnSelect(item->ItemDetail()->ItemMasterData());
  Close();
}

}  // namespace fk
