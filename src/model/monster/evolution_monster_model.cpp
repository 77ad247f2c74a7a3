/*
 * Holds the monster chosen to evolve, tests whether it may, and sends the request. The result is
 * stored first, then the caller gets that stored copy, and last the change is announced.
 */
#include "model/monster/evolution_monster_model.h"

#include <algorithm>
#include <utility>

#include "model/item/item_model.h"
#include "model/master/growth_master_models.h"
#include "net/client/api_caller.h"

namespace fk {

void EvolutionMonsterModel::SetSelectedBaseMonster(MonsterModelInfoPtr monster) {
  OnChangeSelectedBaseMonster(std::exchange(m_selectedBaseMonster, monster), monster);
}

bool EvolutionMonsterModel::CheckEvolve(const MonsterModelInfoPtr& base,
                                        const std::shared_ptr<MonsterData>& evolveMonster) {
  if (!base || !base->Master() || !evolveMonster || base->Level < base->Master()->MaxLevel) return false;
  const auto materials = EvolItemMasterModel::GetModel()->GetEvolItems(evolveMonster->MstEvolItemsId);
  // An empty material list has to be refused separately, because all_of is true for an empty
  // range.
  return !materials.empty() && std::ranges::all_of(materials, [](const auto& material) {
    return ItemModel::GetModel()->GetItemInfo(material->ItemId)->Num >= material->Num;
  });
}

void EvolutionMonsterModel::RequestEvolutionMonster(int baseId, int evolutionId,
                                                    ApiSuccess<EvolutionMonsterModelInfo> onSuccess) {
  const auto evolved = [this, onSuccess](const ResponseMonsterEvolData& reply) {
    m_lastReceivedEvolutionData = {reply.Items, *reply.EvolvedMonster};
    onSuccess(*m_lastReceivedEvolutionData);
    Refresh();
  };
  // UpdateThenRefresh would hand the caller the raw reply, so the same order is written out above
  // to pass the model's own result type instead.
  ApiCaller::EvolMonsterAsync(baseId, evolutionId, WhileAlive(evolved));
}

}  // namespace fk
