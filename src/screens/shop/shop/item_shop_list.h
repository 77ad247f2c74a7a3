#pragma once

#include "model/master/text_master_model.h"
#include "model/shop/shop_model.h"
#include "net/client/api_define.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

class UIIcon;
class UITabContents;

// One offer of the item shop, with its price and a buy button.
class ItemShopListItem : public Component {
  FK_TYPE(ItemShopListItem);

 public:
  static constexpr int CATEGORY_NUM = 4100;

  void InitializeUI(const ItemShopListModelInfo& info);

  Event<const ItemShopListModelInfo&> OnClickBuyButtonEvent;

 private:
  void OnClickBuyButton() { OnClickBuyButtonEvent(m_colorStoneShopInfo); }

  Ref<UIIcon> m_icon;
  Ref<Label> m_itemNameLabel, m_itemDescLabel;
  // Content 1 while the offer has an end date.
  Ref<UITabContents> m_periodSwitch;
  TextSetterData m_periodText, m_itemPriceText;
  ItemShopListModelInfo m_colorStoneShopInfo;
};

// The item shop's tab: the offers for colour stones, and the purchase of one after the player has confirmed it.
class ItemShopList : public Component {
  FK_TYPE(ItemShopList);

 public:
  // Whether the player's balance of that kind covers the price.
  static bool CheckResource(ApiDefine::ResourceType type, int price);

 private:
  void Start() override;
  void UpdateList();
  void OnClickBuyButton(const ItemShopListModelInfo& shopInfo);
  void OnRecvBuyItemShopEvent(const ItemShopListModelInfo& shopInfo, const ItemShopBuyModelInfo& res);
  bool OnRecvBuyItemShopErrorEvent(const ResponseDataBase* res);
  void OnClickCommercialButton();

  Ref<ScrollView> m_scroll;
  Ref<Grid> m_grid;
  TemplatePtr m_listPrefab;
  TextLoader m_errTitle{ItemShopListItem::CATEGORY_NUM, 301};
  TextLoader m_itemLimitErrMsg{ItemShopListItem::CATEGORY_NUM, 302};
  TextLoader m_boxLimitErrMsg{ItemShopListItem::CATEGORY_NUM, 303};
};

// Reports a purchase of the item shop.
struct CompleteBuyItemDialog {
  static constexpr int CATEGORY_NUM = 4170;

  static void Open(const std::string& itemName, Action onClickOkButton = {});
};

}  // namespace fk
