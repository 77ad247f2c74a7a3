/*
 * Shows the item, count and coins of a pending sale and reports the player's answer through two
 * callbacks, closing itself first in either case.
 */
#include "screens/shop/item_box/confirm_sell_item_window.h"

#include "screens/shop/item_box/sell_item_num_window.h"

namespace fk {

namespace {

constexpr char kUnknownItemName[] = "対象のアイテム";

}  // namespace

FK_COMPONENT(ConfirmSellItemWindow, UIBase) {
  FK_FIELDS(m_messageText, m_sellItemCoinText);
  FK_HANDLERS(OnClickSellButton, OnClickCancelButton);
}

// Must be called before Open, which fills the texts from these values.
void ConfirmSellItemWindow::SetSellItemInfo(std::shared_ptr<ItemModelInfo> itemInfo, int sellNum) {
  m_itemInfo = std::move(itemInfo);
  m_sellItemNum = sellNum;
}

void ConfirmSellItemWindow::Open() {
  InitUI();
  UIBase::Open();
}

void ConfirmSellItemWindow::InitUI() const {
  // A missing item or master still gives a readable message, with a general name and a price of 0.
  const auto master = m_itemInfo ? m_itemInfo->Master() : nullptr;
  m_messageText.ExecTextSetterFormat(master ? master->Name : std::string(kUnknownItemName), m_sellItemNum);
  m_sellItemCoinText.ExecTextSetterFormat(m_itemInfo ? CalcTotalSellPrice(*m_itemInfo, m_sellItemNum) : 0);
}

void ConfirmSellItemWindow::OnClickSellButton() {
  // A second tap during closing is dropped, so one sale is not reported twice.
  if (IsClosing()) return;
  Close();
  if (onClickSellItemEvent) onClickSellItemEvent();
}

void ConfirmSellItemWindow::OnClickCancelButton() {
  if (IsClosing()) return;
  Close();
  if (onClickCancelEvent) onClickCancelEvent();
}

}  // namespace fk
