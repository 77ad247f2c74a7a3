/*
 * Edits the sale list, prices it from the species rows and sends the sale. Adding and removing
 * raise an event only if the selection accepted the change and the caller wants to notify.
 */
#include "model/monster/sell_monster_model.h"

#include "engine/core/math.h"
#include "net/client/api_caller.h"

namespace fk {

void SellMonsterModel::AddSellMonster(MonsterModelInfoPtr monster, bool notify) {
  if (m_selection.Add(monster) && notify) OnAddedSellMonster(monster, m_selection.monsters);
}

void SellMonsterModel::RemoveSellMonster(MonsterModelInfoPtr monster, bool notify) {
  if (m_selection.Remove(monster) && notify) OnRemovedSellMonster(monster, m_selection.monsters);
}

int SellMonsterModel::CalcSellPrice(const MonsterModelInfoList& monsters) {
  double price = 0;
  for (const auto& monster : monsters) {
    // A monster whose species is missing adds nothing to the price.
    if (const auto species = monster->Master()) price += species->SellPrice;
  }
  return ToInt(price);
}

void SellMonsterModel::RequestSellMonster(const std::vector<int>& sellIds, ApiSuccess<SellMonsterModelInfo> onSuccess,
                                          ApiError onError) {
  // Stores the amounts before the callback, which receives the stored copy. OnChange is not
  // raised.
  const auto sold = [this, onSuccess](const ResponseMonsterSellData& reply) {
    m_lastReceivedSellData = {reply.SellCoin, reply.UserCoin};
    onSuccess(*m_lastReceivedSellData);
  };
  ApiCaller::MonsterSellAsync(sellIds, WhileAlive(sold), onError);
}

}  // namespace fk
