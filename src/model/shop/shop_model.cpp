/*
 * Fetches the offers of the item shop and the box shop, sends purchases, and keeps the latest list
 * and purchase of each. An item purchase is only stored and handed to the callback, while a box
 * purchase is also passed to the user model. Both lists are rebuilt from scratch on each reply, so
 * withdrawn offers disappear.
 */
#include "model/shop/shop_model.h"

#include "model/account/user_model.h"
#include "net/client/api_caller.h"

namespace fk {

void ShopModel::RequestItemShopList(ApiSuccess<std::vector<ItemShopListModelInfo>> onSuccess) {
  const auto listed = [this, onSuccess](const ResponseItemShopListData& reply) {
    m_itemShopList.clear();
    for (const auto& offer : reply.ItemShopList) {
      m_itemShopList.push_back({offer.Id, offer.Name.value_or(""), offer.Detail.value_or(""), offer.Price,
                                offer.ItemIconId, DateOf(offer.StartTime), DateOf(offer.EndTime)});
    }
    onSuccess(m_itemShopList);
  };
  ApiCaller::ItemShopListAsync(WhileAlive(listed));
}

void ShopModel::RequestItemShopBuy(int mstItemShopId, ApiSuccess<ItemShopBuyModelInfo> onSuccess, ApiError onError) {
  const auto bought = [this, onSuccess](const ResponseItemShopBuyData& reply) {
    m_lastReceivedItemShopBuyData = {*reply.User, reply.BoughtItems.Elements(), reply.UserItems.Elements()};
    onSuccess(*m_lastReceivedItemShopBuyData);
  };
  ApiCaller::ItemShopBuyAsync(mstItemShopId, WhileAlive(bought), onError);
}

void BoxShopModel::RequestBoxShopList(ApiSuccess<ResponseBoxShopListData> onSuccess, ApiError onError) {
  const auto listed = [this, onSuccess](const ResponseBoxShopListData& reply) {
    UpdateBoxShopItemInfos(reply);
    // The offers are already replaced here, so listeners and the callback after them read the new
    // list.
    OnChangeBoxShopList();
    onSuccess(reply);
  };
  ApiCaller::BoxShopListAsync(WhileAlive(listed), onError);
}

void BoxShopModel::RequestBoxShopBuy(int mstShopItemId, ApiSuccess<ResponseBoxShopBuyData> onSuccess,
                                     ApiError onError) {
  const auto bought = [this, onSuccess](const ResponseBoxShopBuyData& reply) {
    // Stored before the event, so that its listeners can read the new balances and box sizes from
    // this model while the user model still has the old ones.
    m_boxShopBuyInfo = {reply.FreeColorStone, reply.ColorStone, reply.MaxMonsterBox, reply.MaxItemBox};
    OnBuyBoxShopItem();
    UserModel::GetModel()->UpdateSelfInfo(reply);
    onSuccess(reply);
  };
  ApiCaller::BoxShopBuyAsync(mstShopItemId, WhileAlive(bought), onError);
}

void BoxShopModel::UpdateBoxShopItemInfos(const ResponseBoxShopListData& reply) {
  // Clearing also drops the empty offers that GetShopItemInfo added for unknown ids. A row that a
  // caller still holds survives with its old values, since the new offers get new rows.
  m_boxShopItemDic.Clear();
  for (const auto& offer : reply.BoxShopList) {
    *GetShopItemInfo(offer.Id) = {
        offer.Id,  offer.Name.value_or(""), offer.Detail.value_or(""), ApiDefine::BoxShopType{offer.Type}, offer.Price,
        offer.Val, DateOf(offer.StartTime), DateOf(offer.EndTime)};
  }
}

}  // namespace fk
