/*
 * Lists the items that the player owns and starts a sale or a use from a row. Each row hands its
 * item back to the window through the two callbacks set in UpdateItemList. A sale goes through the
 * count window to a request, and its reply updates the local models and rebuilds the list. Using
 * an item closes the box instead and brings it back from the use window's back event.
 */
#include "screens/shop/item_box/item_box_window.h"

#include "app/core/logger.h"
#include "model/account/user_model.h"
#include "screens/shop/item_box/sell_item_num_window.h"
#include "screens/shop/item_use/ui_item_detail.h"
#include "screens/shop/item_use/ui_use_item_window.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

namespace {

// In the order of the item master.
std::vector<std::shared_ptr<ItemModelInfo>> GetHasItems() {
  std::vector<std::shared_ptr<ItemModelInfo>> owned;
  for (const auto& item : ItemMasterModel::GetModel()->GetAllItems().Values()) {
    // The info is the item model's record of how many are owned; kinds with none left are dropped,
    // so an item sold out disappears at the next rebuild.
    auto info = ItemModel::GetModel()->GetItemInfo(item->Id);
    if (info->Num > 0) owned.push_back(std::move(info));
  }
  return owned;
}

}  // namespace

FK_COMPONENT(ItemBoxListItem, Component) {
  FK_FIELDS(m_itemDetail);
  FK_HANDLERS(OnClickSellButton, OnClickUseItemButton);
}

void ItemBoxListItem::SetItemData(std::shared_ptr<ItemModelInfo> item) {
  m_itemInfo = std::move(item);
  if (!m_itemInfo) return Logger::Error("ItemModelInfoがnull");
  const auto master = m_itemInfo->Master();
  if (!master) return Logger::Error("ItemのMasterがnull");
  m_itemDetail->SetItem(*master, m_itemInfo->Num);
}

void ItemBoxListItem::OnClickSellButton() const {
  if (m_onClickSellButton) m_onClickSellButton(m_itemInfo);
}

void ItemBoxListItem::OnClickUseItemButton() const {
  if (m_onClickUseItemButton) m_onClickUseItemButton(m_itemInfo);
}

FK_COMPONENT(ItemBoxWindow, UIBase) {
  FK_FIELDS(m_itemListScroll, m_itemListGrid, m_switchEmptyListItem, m_boxNumText, m_listItemPrefab);
  FK_HANDLERS(OnClickCloseButton, OnClickBackButton);
}

void ItemBoxWindow::Open() {
  UIBase::Open();
  InitUI();
  m_itemListScroll->ResetPosition();
}

// After a sale the list stays where the player left it.
void ItemBoxWindow::InitUI() {
  // Rows are not reused: the old ones must go first, or each refresh would add a second set below
  // them.
  m_itemListGrid->GetNode()->DestroyChildren();
  UpdateItemList();
}

void ItemBoxWindow::UpdateItemList() {
  const auto items = GetHasItems();
  m_switchEmptyListItem->UpdateTabContents(items.empty() ? 1 : 0);
  for (const auto& item : items) {
    auto* row = m_listItemPrefab->Instantiate<ItemBoxListItem>(m_itemListGrid->GetNode());
    row->GetNode()->SetName("Item" + std::to_string(item->ItemId));
    row->SetItemData(item);
    row->SetSellItemCallback(Bind(this, &ItemBoxWindow::OnClickSellItemButton));
    row->SetUseItemCallback(Bind(this, &ItemBoxWindow::OnClickUseItemButton));
  }
  m_itemListGrid->Reposition();
  UpdateHasNumLabel();
}

void ItemBoxWindow::UpdateHasNumLabel() const {
  m_boxNumText.ExecTextSetterFormat(ItemModel::GetModel()->GetTotalItemNum(),
                                    UserModel::GetModel()->Self()->ItemBoxLimit);
}

// The box stays open beneath the sale.
void ItemBoxWindow::OnClickSellItemButton(const std::shared_ptr<ItemModelInfo>& item) {
  // The window arrives in a callback, so the item is captured as a shared pointer that keeps it
  // alive until then and on through the request.
  const auto open = [this, item](SellItemNumWindow* window) {
    if (!window) return;
    // Runs with the chosen count once the sale is confirmed. Nothing changes locally until the
    // reply reaches OnSold.
    const auto sell = [this, item](int count) {
      SellItemModel::GetModel()->RequestSellItem(
          item->ItemId, count,
          Bind(this, [this, item, count](const SellItemModelInfo& result) { OnSold(item, count, result); }));
    };
    window->Open(item, Bind(this, sell), {});
  };
  UIManager::CreateUI<SellItemNumWindow>(ResourceId::SellItemNumWindow, Bind(this, open));
}

void ItemBoxWindow::OnSold(const std::shared_ptr<ItemModelInfo>& item, int count, const SellItemModelInfo& result) {
  // The count is reduced here by what was sold, while the coins are taken from the reply, not
  // worked out locally. Both come before InitUI, which reads the owned numbers again.
  item->AddNumber(-count);
  UserModel::GetModel()->Self()->SetCoin(result.UserCoin);
  UserModel::GetModel()->Refresh();
  InitUI();
}

void ItemBoxWindow::OnClickUseItemButton(const std::shared_ptr<ItemModelInfo>& item) {
  const auto master = item->Master();
  // Only recovery items with at least one left go further; for others the tap does nothing and the
  // box stays open.
  if (IsClosing() || item->Num < 1 || !master || master->Type != ApiDefine::ItemType::Recovery) return;
  Close();
  // The callback holds the master data and not this window, which is already closing by the time
  // it runs.
  UIManager::CreateUI<UIUseItemWindow>(ResourceId::UseItemWindow, Unowned([master](UIUseItemWindow* window) {
                                         if (!window) return;
                                         window->Open(*master);
                                         window->OnBack += [] { UIManager::OpenUI(ResourceId::ItemBoxWindow); };
                                       }));
}

// Unlike the back button, this leaves OnBackEvent unrun.
void ItemBoxWindow::OnClickCloseButton() {
  if (!IsClosing()) Close();
}

void ItemBoxWindow::OnClickBackButton() {
  if (IsClosing()) return;
  Close();
  // The event is emptied before it runs, so a handler that sets a new one does not have it wiped
  // afterwards.
  if (const Action back = std::exchange(OnBackEvent, {})) back();
}

}  // namespace fk
