#pragma once

#include "battle/protocol/responses.h"
#include "model/master/item_master_model.h"
#include "net/records/feature/item.h"

namespace fk {

// How many of one item the player holds.
struct ItemModelInfo {
  int ItemId = 0;
  int Num = 0;

  // Null when the master lacks the item.
  std::shared_ptr<ItemData> Master() const { return ItemMasterModel::GetModel()->GetItemData(ItemId); }
  // Saturates, so that a huge gain never turns the count negative.
  void AddNumber(int64_t addNum);
};

// The player's items. Counts come from the servers; an item that a reply leaves out keeps its count.
class ItemModel : public ObservableModel<ItemModel> {
 public:
  Event<const ResponseUseItemData&> OnUseItem;
  Event<const UseItemResponse&> OnBattleServerUseItem;
  Event<int> OnSetUseItemMasterId;

  // Never null: an item not seen before gets an entry with a count of 0.
  std::shared_ptr<ItemModelInfo> GetItemInfo(int itemId);
  int GetTotalItemNum() const;
  int SelectedUseItemMasterId() const { return m_selectedUseItemMasterId; }
  void SetSelectedUseItemMasterId(int itemId);

  // These three raise nothing.
  void UpdateItemInfo(const ResponseItemData& record) { GetItemInfo(record.ItemId)->Num = record.Num; }
  void UpdateItemInfos(const WireList<ResponseItemData>& records);
  void AddItem(const ItemInfo& item) { GetItemInfo(static_cast<int>(item.Mstitemsid))->AddNumber(item.Val); }

  void RequestItemList(ApiSuccess<ResponseItemListData> onSuccess = {});
  // For a monster in the box. The reply always has its `Item` and its `Monster`.
  void RequestUseItem(int itemMasterId, int targetMonsterId, int num, ApiSuccess<ResponseUseItemData> onSuccess = {},
                      ApiError onError = {});
  // Applies a use that the battle server announced, if it was on one of the player's monsters.
  void UseItem(const UseItemResponse& use);

 private:
  RowTable<ItemModelInfo> m_itemDic;
  int m_selectedUseItemMasterId = 0;
};

// The coins that a sale earned, and the balance after it.
struct SellItemModelInfo {
  int SellCoin = 0;
  int UserCoin = 0;
};

// Sells items and keeps the result, which the screen applies.
class SellItemModel : public ObservableModel<SellItemModel> {
 public:
  void RequestSellItem(int itemId, int num, ApiSuccess<SellItemModelInfo> onSuccess = {});
  const std::optional<SellItemModelInfo>& LastReceivedSellData() const { return m_lastReceivedSellData; }

 private:
  std::optional<SellItemModelInfo> m_lastReceivedSellData;
};

}  // namespace fk
