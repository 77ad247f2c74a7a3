/*
 * Keeps the item counts, which arrive both from API replies and from the battle server. Either way
 * of using an item stores the count that the server says is left, instead of subtracting, and
 * updates the monster it was used on; only AddItem adds to a count. SellItemModel stands apart and
 * changes no count.
 */
#include "model/item/item_model.h"

#include "engine/core/math.h"
#include "model/monster/monster_model.h"
#include "net/client/api_caller.h"

namespace fk {

// The sum is made in double because adding in int64_t could itself overflow. 2147483000 plus 1000
// ends at 2147483647.
void ItemModelInfo::AddNumber(int64_t addNum) { Num = ToInt(static_cast<double>(Num) + static_cast<double>(addNum)); }

std::shared_ptr<ItemModelInfo> ItemModel::GetItemInfo(int itemId) {
  auto item = m_itemDic.Obtain(itemId);
  // The entry may have just been created with id 0, and Master() needs the real id.
  item->ItemId = itemId;
  return item;
}

int ItemModel::GetTotalItemNum() const {
  double total = 0;
  for (const auto& item : m_itemDic) total += item->Num;
  return ToInt(total);
}

void ItemModel::SetSelectedUseItemMasterId(int itemId) {
  m_selectedUseItemMasterId = itemId;
  OnSetUseItemMasterId(itemId);
}

void ItemModel::UpdateItemInfos(const WireList<ResponseItemData>& records) {
  for (const auto& record : records) UpdateItemInfo(record);
}

void ItemModel::RequestItemList(ApiSuccess<ResponseItemListData> onSuccess) {
  ApiCaller::ItemListAsync(UpdateThenRefresh(onSuccess, [this](const auto& reply) { UpdateItemInfos(reply.Items); }));
}

void ItemModel::RequestUseItem(int itemMasterId, int targetMonsterId, int num,
                               ApiSuccess<ResponseUseItemData> onSuccess, ApiError onError) {
  const auto used = [this, itemMasterId, onSuccess](const ResponseUseItemData& reply) {
    const auto monsters = MonsterModel::GetModel();
    GetItemInfo(itemMasterId)->Num = reply.Item->Num;
    // The item count is already new here but the monster is still the old one, so the callback and
    // OnUseItem can compare it with the reply.
    onSuccess(reply);
    OnUseItem(reply);
    monsters->UpdateMonsterInfo(*reply.Monster);
    monsters->Refresh();
    Refresh();
  };
  ApiCaller::ItemUseAsync(itemMasterId, targetMonsterId, num, WhileAlive(used), onError);
}

void ItemModel::UseItem(const UseItemResponse& use) {
  const auto monsters = MonsterModel::GetModel();
  // This has to come before the count is written, or the leftovers of another player's use would
  // replace this player's count.
  if (!monsters->UpdateMonsterInfoForBS(use.rawData.Monster)) return;
  monsters->Refresh();
  GetItemInfo(use.rawData.Itemid)->Num = use.rawData.Leftoversnum;
  OnBattleServerUseItem(use);
}

void SellItemModel::RequestSellItem(int itemId, int num, ApiSuccess<SellItemModelInfo> onSuccess) {
  const auto sold = [this, onSuccess](const ResponseItemSellData& reply) {
    // Neither the coins nor the item count change here and no refresh is raised, so the caller has
    // to apply both.
    m_lastReceivedSellData = {reply.SellCoin, reply.UserCoin};
    onSuccess(*m_lastReceivedSellData);
  };
  ApiCaller::ItemSellAsync(itemId, num, WhileAlive(sold));
}

}  // namespace fk
