#pragma once

#include <vector>

#include "model/shop/shop_model.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/enum_tables.h"

namespace fk {

// One box-shop offer, with the present size of its box and a buy button.
class ExtendBoxShopListItem : public Component {
  FK_TYPE(ExtendBoxShopListItem);

 public:
  static constexpr int CATEGORY_NUM = 4250;

  void InitializeUI(const BoxShopItemInfo& info);
  int GetBoxMax() const;

  Event<const BoxShopItemInfo&> OnClickBuyButtonEvent;

 private:
  void OnClickBuyButton() { OnClickBuyButtonEvent(m_boxShopInfo); }

  TextSetterData m_itemNameText, m_itemDescText, m_itemPriceText, m_hasNumText;
  // The picture of the offer's box.
  Ref<Sprite> m_boxSprite;
  std::vector<EnumSpriteName<ApiDefine::BoxShopType>> m_boxSprites;
  BoxShopItemInfo m_boxShopInfo;
};

// The box-extension tab: every offer of the box shop, and the purchase of one after the player has confirmed it.
class ExtendBoxShopList : public Component {
  FK_TYPE(ExtendBoxShopList);

 private:
  void Start() override;
  void UpdateList();
  void CreateItems(size_t num);
  void OnBuyListItem(const BoxShopItemInfo& info);
  void ConfirmBuyOk(const BoxShopItemInfo& info);

  Ref<ScrollView> m_scroll;
  Ref<Grid> m_grid;
  TemplatePtr m_listPrefab;
  std::vector<Ref<ExtendBoxShopListItem>> m_itemList;
};

}  // namespace fk
