/*
 * Lists the box-shop offers and takes one from the tap to the purchase. A row raises its event
 * with its own copy of the offer; the list then checks the colour stones, opens the confirmation
 * and, on OK, sends the purchase. After a success the rows are refilled, because the box sizes
 * they show have changed, and the result window opens.
 */
#include "screens/shop/box_extension/extend_box_shop_list.h"

#include "screens/shop/box_extension/box_purchase.h"
#include "screens/shop/box_extension/confirm_buy_box_shop_window.h"
#include "screens/shop/shop/item_shop_list.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(ExtendBoxShopListItem, Component) {
  FK_FIELDS(m_itemNameText, m_itemDescText, m_itemPriceText, m_hasNumText, m_boxSprite, m_boxSprites);
  FK_HANDLERS(OnClickBuyButton);
}

void ExtendBoxShopListItem::InitializeUI(const BoxShopItemInfo& info) {
  m_boxShopInfo = info;
  m_itemNameText.ExecTextSetterFormat(info.Name);
  m_itemDescText.ExecTextSetterFormat(info.Detail);
  m_itemPriceText.ExecTextSetterFormat(info.Price);
  m_hasNumText.ExecTextSetterFormat(GetBoxMax());
  SetSpriteByEnum(m_boxSprite.Get(), m_boxSprites, info.Type);
}

int ExtendBoxShopListItem::GetBoxMax() const { return BoxLimitOf(m_boxShopInfo.Type); }

FK_COMPONENT(ExtendBoxShopList, Component) { FK_FIELDS(m_scroll, m_grid, m_listPrefab); }

void ExtendBoxShopList::Start() {
  for (const Ref<ExtendBoxShopListItem>& row : m_itemList) row->GetNode()->SetActive(false);
  BoxShopModel::GetModel()->RequestBoxShopList(Bind(this, [this](const auto&) { UpdateList(); }));
}

void ExtendBoxShopList::UpdateList() {
  const std::vector<std::shared_ptr<BoxShopItemInfo>> offers = BoxShopModel::GetModel()->BoxShopItemDic().Values();
  CreateItems(offers.size());
  // Rows are kept for reuse: with 5 rows and 3 offers, rows 0 to 2 are filled, and 3 and 4 are
  // hidden.
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    m_itemList[i]->GetNode()->SetActive(i < offers.size());
    if (i < offers.size()) m_itemList[i]->InitializeUI(*offers[i]);
  }
  m_grid->Reposition();
}

void ExtendBoxShopList::CreateItems(size_t num) {
  while (m_itemList.size() < num) {
    auto* row = m_listPrefab->Instantiate<ExtendBoxShopListItem>(m_grid->GetNode());
    row->GetNode()->SetName("Row" + std::to_string(m_itemList.size()));
    // Bound once, at creation. UpdateList runs again after a purchase, and binding there would
    // give a kept row a second handler.
    row->OnClickBuyButtonEvent += Bind(this, &ExtendBoxShopList::OnBuyListItem);
    m_itemList.emplace_back(row);
  }
}

void ExtendBoxShopList::OnBuyListItem(const BoxShopItemInfo& info) {
  if (!ItemShopList::CheckResource(ApiDefine::ResourceType::ColorStone, info.Price)) {
    return UIManager::OpenUI(ResourceId::NotEnoughColorStoneWindow);
  }
  // The offer is captured by value because the reference points into the row, which a refill may
  // overwrite before the window arrives.
  UIManager::CreateUI<ConfirmBuyBoxShopWindow>(ResourceId::ConfirmBuyBoxShopWindow,
                                               Bind(this, [this, info](ConfirmBuyBoxShopWindow* window) {
                                                 if (window)
                                                   window->Open(info, Bind(this, &ExtendBoxShopList::ConfirmBuyOk), {});
                                               }));
}

void ExtendBoxShopList::ConfirmBuyOk(const BoxShopItemInfo& info) {
  // No new list is requested: UpdateList redraws the offers the model holds, and each filled row
  // reads its box limit anew.
  BuyBoxShopItem(info, Bind(this, [this, info] {
                   UpdateList();
                   ShowBoxExtensionResult(info);
                 }));
}

}  // namespace fk
