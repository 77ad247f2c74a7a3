/*
 * Fills the item shop's tab with one row per offer and carries a purchase through to the end. A
 * row's buy event leads to a check of the colour stones, then to the confirmation window, and from
 * its OK to the buy request. The reply updates the balances and item counts before the completion
 * dialog opens. The chosen offer travels along this chain as a copy, so no field of the list
 * records which purchase is under way.
 */
#include "screens/shop/shop/item_shop_list.h"

#include <fmt/format.h>

#include "app/core/logger.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "screens/shop/shop/confirm_buy_item_shop_window.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/icons/ui_icon.h"
#include "ui/framework/web/ui_web_view_window.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

namespace {

constexpr int kWithEndDate = 1, kWithoutEndDate = 0;
constexpr char kOkText[] = "ＯＫ";

void OpenConfirmDialog(const std::string& title, const std::string& message, const std::string& okText = kOkText,
                       Action onClickOkButton = {}) {
  // The lambda copies the texts and the action, so it does not depend on the caller's strings when
  // the window arrives. Without a window nothing opens.
  UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow, Unowned([=](UICommonWindow* window) {
                                        if (window)
                                          window->OpenConfirmWindow(title, message, okText, onClickOkButton, false);
                                      }));
}

}  // namespace

FK_COMPONENT(ItemShopListItem, Component) {
  FK_FIELDS(m_icon, m_itemNameLabel, m_itemDescLabel, m_periodSwitch, m_periodText, m_itemPriceText);
  FK_HANDLERS(OnClickBuyButton);
}

void ItemShopListItem::InitializeUI(const ItemShopListModelInfo& info) {
  // The row keeps the whole offer because its buy event hands this copy to the list.
  m_colorStoneShopInfo = info;
  m_itemNameLabel->SetText(Label::Escape(info.Name));
  m_itemDescLabel->SetText(Label::Escape(info.Detail));
  m_itemPriceText.ExecTextSetterFormat(info.Price);
  // The end date is optional. Without one the period text is left as it is and the switch goes to
  // content 0.
  if (info.EndTime) m_periodText.ExecTextSetterDateTimeFormat(*info.EndTime);
  m_periodSwitch->UpdateTabContents(info.EndTime ? kWithEndDate : kWithoutEndDate);
  m_icon->SetIconByIconId(info.ItemIconId);
}

FK_COMPONENT(ItemShopList, Component) {
  FK_FIELDS(m_scroll, m_grid, m_listPrefab);
  FK_HANDLERS(OnClickCommercialButton);
}

// The balance has to reach the price, not exceed it: 50 stones cover a price of 50 but not one of
// 51.
bool ItemShopList::CheckResource(ApiDefine::ResourceType type, int price) {
  const UserModelInfo& user = *UserModel::GetModel()->Self();
  switch (type) {
    case ApiDefine::ResourceType::ColorStone: return user.TotalColorStone() >= price;
    case ApiDefine::ResourceType::Coin: return user.Coin >= price;
    default: break;
  }
  // An unexpected kind is logged and counts as not covered, so the caller does not go on to buy.
  Logger::Error(fmt::format("未知のResourceType : {}", static_cast<int>(type)));
  return false;
}

void ItemShopList::Start() {
  // UpdateList reads the offers back from the model, so it has to wait for the reply.
  ShopModel::GetModel()->RequestItemShopList(Bind(this, [this](const auto&) { UpdateList(); }));
}

// The list is built once: the shop's offers are not fetched again while it is shown.
void ItemShopList::UpdateList() {
  const std::vector<ItemShopListModelInfo>& offers = ShopModel::GetModel()->ItemShopList();
  // Rows are added and none removed, so a second run would put the same offers in the grid again.
  for (size_t i = 0; i < offers.size(); ++i) {
    auto* row = m_listPrefab->Instantiate<ItemShopListItem>(m_grid->GetNode());
    row->GetNode()->SetName("Row" + std::to_string(i));
    row->InitializeUI(offers[i]);
    row->OnClickBuyButtonEvent += Bind(this, &ItemShopList::OnClickBuyButton);
  }
  // The grid is laid out once all rows are in it, and the scroll position is reset after that,
  // when the rows have their places.
  m_grid->Reposition();
  m_scroll->ResetPosition();
}

void ItemShopList::OnClickBuyButton(const ItemShopListModelInfo& shopInfo) {
  // The balance held by the client is checked first, so a price it does not cover leads to neither
  // a confirmation nor a request.
  if (!CheckResource(ApiDefine::ResourceType::ColorStone, shopInfo.Price)) {
    return UIManager::OpenUI(ResourceId::NotEnoughColorStoneWindow);
  }
  // shopInfo refers to the row's own copy, so it is captured by value and the later callbacks do
  // not depend on the row.
  const auto buy = [this, shopInfo] {
    ShopModel::GetModel()->RequestItemShopBuy(
        shopInfo.Id,
        Bind(this, [this, shopInfo](const ItemShopBuyModelInfo& res) { OnRecvBuyItemShopEvent(shopInfo, res); }),
        Bind(this, &ItemShopList::OnRecvBuyItemShopErrorEvent));
  };
  UIManager::CreateUI<ConfirmBuyItemShopWindow>(ResourceId::ConfirmBuyItemShopWindow,
                                                Bind(this, [this, shopInfo, buy](ConfirmBuyItemShopWindow* window) {
                                                  if (!window) return;
                                                  window->InitUI(shopInfo.Name, shopInfo.Price, shopInfo.ItemIconId);
                                                  // Only OK carries the request; cancel is given an
                                                  // empty action.
                                                  window->Open(Bind(this, buy), {});
                                                }));
}

void ItemShopList::OnRecvBuyItemShopEvent(const ItemShopListModelInfo& shopInfo, const ItemShopBuyModelInfo& res) {
  const auto user = UserModel::GetModel();
  // The balances are overwritten with those in the reply, not reduced by the price here. Refresh
  // follows once both are set.
  user->Self()->SetCoin(res.User.Coin);
  user->Self()->SetColorStone(res.User.ColorStone, res.User.FreeColorStone);
  user->Refresh();
  for (const ResponseItemUserItemData& item : res.UserItems) {
    ItemModel::GetModel()->UpdateItemInfo({item.UserItemId, item.UserItemNum});
  }
  CompleteBuyItemDialog::Open(shopInfo.Name);
}

// Returns true when a dialog has told the player about the error. A null reply or any other status
// returns false and shows nothing here.
bool ItemShopList::OnRecvBuyItemShopErrorEvent(const ResponseDataBase* res) {
  if (!res) return false;
  switch (res->StatusCode) {
    case ApiCode::SHOP_ITEM_LIMIT_OVER: OpenConfirmDialog(m_errTitle.Text(), m_itemLimitErrMsg.Text()); return true;
    case ApiCode::ITEMBOX_LIMIT_OVER: OpenConfirmDialog(m_errTitle.Text(), m_boxLimitErrMsg.Text()); return true;
    default: return false;
  }
}

void ItemShopList::OnClickCommercialButton() { UIManagerHelper::OpenWebview(WebViewPage::Commercial); }

void CompleteBuyItemDialog::Open(const std::string& itemName, Action onClickOkButton) {
  // Texts 1, 2 and 3 of the category are the title, the message and the button. The escaped item
  // name is formatted into the message.
  OpenConfirmDialog(MasterText(CATEGORY_NUM, 1), Format(MasterText(CATEGORY_NUM, 2), Label::Escape(itemName)),
                    MasterText(CATEGORY_NUM, 3), onClickOkButton);
}

}  // namespace fk
