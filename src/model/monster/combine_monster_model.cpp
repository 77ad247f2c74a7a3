/*
 * Keeps the base and materials of a combination, works out its coin cost and experience from the
 * master rows, and sends the request. The two calculations are static underneath, so they also
 * serve lists that were never selected. The reply is stored before the caller's callback and the
 * change event run, so both can read the result from the model.
 */
#include "model/monster/combine_monster_model.h"

#include <algorithm>
#include <utility>

#include "engine/core/math.h"
#include "model/master/growth_master_models.h"
#include "net/client/api_caller.h"

namespace fk {
namespace {

constexpr float kSameFamilyFactor = 1.5f;
constexpr float kCriticalFactor = 2;

}  // namespace

void CombineMonsterModel::SetSelectedBaseMonster(MonsterModelInfoPtr monster) {
  // The member already holds the new base when the handlers run, and choosing the same base again
  // still raises the event.
  OnChangeSelectedBaseMonster(std::exchange(m_selectedBaseMonster, monster), monster);
}

void CombineMonsterModel::AddMaterialMonster(MonsterModelInfoPtr monster, bool notify) {
  if (m_materials.Add(monster) && notify) OnAddedMaterialMonster(monster, m_materials.monsters);
}

void CombineMonsterModel::RemoveMaterialMonster(MonsterModelInfoPtr monster, bool notify) {
  if (m_materials.Remove(monster) && notify) OnRemovedMaterialMonster(monster, m_materials.monsters);
}

int CombineMonsterModel::CalcCombinePrice(const MonsterModelInfoList& materials) {
  double price = 0;
  for (const auto& material : materials) {
    const auto species = material->Master();
    const auto level = species ? ExpMasterModel::GetModel()->GetData(species->MstExpsId, material->Level) : nullptr;
    // The cost is looked up by the material's own level in its species' experience table; the base
    // plays no part in it.
    if (level) price += level->UseCoin;
  }
  return ToInt(price);
}

int CombineMonsterModel::CalcCombineExp(const MonsterModelInfoPtr& base, const MonsterModelInfoList& materials,
                                        bool isCritical) {
  if (!base) return 0;
  const auto baseSpecies = base->Master();
  double total = 0;
  for (const auto& material : materials) {
    const auto species = material->Master();
    if (!species) continue;
    // BaseExp 25 at level 3 gives 75, then 112.5 for a shared family and 225 if also critical.
    // ToInt comes after both factors, once for each material, so fractions are not carried into
    // the sum.
    auto exp = static_cast<float>(std::int64_t{species->BaseExp} * material->Level);
    if (baseSpecies && IsMatchBaseId(baseSpecies->BaseIds, species->BaseIds)) exp *= kSameFamilyFactor;
    if (isCritical) exp *= kCriticalFactor;
    total += ToInt(exp);
  }
  return ToInt(total);
}

bool CombineMonsterModel::IsMatchBaseId(const std::vector<int>& a, const std::vector<int>& b) {
  // One id in common is enough, and an empty list matches nothing.
  return std::ranges::find_first_of(a, b) != a.end();
}

void CombineMonsterModel::RequestCombineReceive(int baseId, const std::vector<int>& materialIds,
                                                ApiSuccess<ResponseCombineMonsterData> onSuccess) {
  const auto update = [this](const ResponseCombineMonsterData& reply) {
    m_lastReceivedCombineData = {reply.Combine->Coin, reply.Combine->IsCriticalSuccess,
                                 *reply.Combine->CombinedMonster};
  };
  ApiCaller::CombineMonsterAsync(baseId, materialIds, UpdateThenRefresh(onSuccess, update));
}

}  // namespace fk
