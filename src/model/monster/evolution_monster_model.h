#pragma once

#include "model/model_base.h"
#include "model/monster/monster_model_info.h"
#include "net/records/feature/item.h"

namespace fk {

// The result of an evolution: what is left of the materials, and the monster.
struct EvolutionMonsterModelInfo {
  WireList<ResponseItemData> Items;
  ResponseMonsterData EvolvedMonster;
};

// The monster chosen to evolve, whether it can, and the result, which the screen applies.
class EvolutionMonsterModel : public ObservableModel<EvolutionMonsterModel> {
 public:
  // The previous base and the new one.
  Event<MonsterModelInfoPtr, MonsterModelInfoPtr> OnChangeSelectedBaseMonster;

  MonsterModelInfoPtr SelectedBaseMonster() const { return m_selectedBaseMonster; }
  void SetSelectedBaseMonster(MonsterModelInfoPtr monster);
  std::shared_ptr<MonsterData> BeforeEvolveMonsterData() const { return m_beforeEvolveMonsterData; }
  void SetBeforeEvolveMonsterData(std::shared_ptr<MonsterData> species) {
    m_beforeEvolveMonsterData = std::move(species);
  }

  // True at the level cap with every material at hand; false if either is null.
  static bool CheckEvolve(const MonsterModelInfoPtr& base, const std::shared_ptr<MonsterData>& evolveMonster);

  // `evolutionId` is the species to evolve into.
  void RequestEvolutionMonster(int baseId, int evolutionId, ApiSuccess<EvolutionMonsterModelInfo> onSuccess = {});
  const std::optional<EvolutionMonsterModelInfo>& LastReceivedEvolutionData() const {
    return m_lastReceivedEvolutionData;
  }

 private:
  MonsterModelInfoPtr m_selectedBaseMonster;
  std::shared_ptr<MonsterData> m_beforeEvolveMonsterData;
  std::optional<EvolutionMonsterModelInfo> m_lastReceivedEvolutionData;
};

}  // namespace fk
