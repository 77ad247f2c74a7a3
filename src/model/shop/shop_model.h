#pragma once

#include "model/model_base.h"
#include "model/record_text.h"
#include "model/row_table.h"
#include "net/records/feature/shop.h"

namespace fk {

// One offer of the item shop, priced in colour stones.
struct ItemShopListModelInfo {
  int Id = 0;
  std::string Name;
  std::string Detail;
  int Price = 0;
  int ItemIconId = 0;
  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
};

// The balances after a purchase, what it delivered, and the player's new counts of those items.
struct ItemShopBuyModelInfo {
  ResponseItemShopBuyUserData User;
  std::vector<ResponseItemBoughtItemData> BoughtItems;
  std::vector<ResponseItemUserItemData> UserItems;
};

// The item shop's offers and the last purchase, which the screen applies.
class ShopModel : public ObservableModel<ShopModel> {
 public:
  const std::vector<ItemShopListModelInfo>& ItemShopList() const { return m_itemShopList; }
  const std::optional<ItemShopBuyModelInfo>& LastReceivedItemShopBuyData() const {
    return m_lastReceivedItemShopBuyData;
  }

  void RequestItemShopList(ApiSuccess<std::vector<ItemShopListModelInfo>> onSuccess = {});
  void RequestItemShopBuy(int mstItemShopId, ApiSuccess<ItemShopBuyModelInfo> onSuccess = {}, ApiError onError = {});

 private:
  std::vector<ItemShopListModelInfo> m_itemShopList;
  std::optional<ItemShopBuyModelInfo> m_lastReceivedItemShopBuyData;
};

// One offer that adds `Val` places to a box, priced in colour stones.
struct BoxShopItemInfo {
  int Id = 0;
  std::string Name;
  std::string Detail;
  ApiDefine::BoxShopType Type{};
  int Price = 0;
  int Val = 0;
  std::optional<DateTime> StartTime;
  std::optional<DateTime> EndTime;
};

// The balances and the sizes of the boxes after a purchase.
struct BoxShopBuyInfo {
  int FreeColorStone = 0;
  int ColorStone = 0;
  int MaxMonsterBox = 0;
  int MaxItemBox = 0;
};

// The box shop's offers and the last purchase, which it applies to the player.
class BoxShopModel : public Model<BoxShopModel> {
 public:
  Event<> OnChangeBoxShopList;
  // Raised before the player is updated.
  Event<> OnBuyBoxShopItem;

  const RowTable<BoxShopItemInfo>& BoxShopItemDic() const { return m_boxShopItemDic; }
  // Never null: an unknown id gets an empty offer.
  std::shared_ptr<BoxShopItemInfo> GetShopItemInfo(int id) { return m_boxShopItemDic.Obtain(id); }
  const fk::BoxShopBuyInfo& BoxShopBuyInfo() const { return m_boxShopBuyInfo; }

  void RequestBoxShopList(ApiSuccess<ResponseBoxShopListData> onSuccess = {}, ApiError onError = {});
  void RequestBoxShopBuy(int mstShopItemId, ApiSuccess<ResponseBoxShopBuyData> onSuccess = {}, ApiError onError = {});

 private:
  void UpdateBoxShopItemInfos(const ResponseBoxShopListData& reply);

  RowTable<BoxShopItemInfo> m_boxShopItemDic;
  fk::BoxShopBuyInfo m_boxShopBuyInfo;
};

}  // namespace fk
