#pragma once

#include "model/model_base.h"
#include "model/monster/monster_selection.h"
#include "net/records/feature/monster_growth.h"

namespace fk {

// The result of combining.
struct CombineMonsterModelInfo {
  int Coin = 0;
  bool IsCriticalSuccess = false;
  ResponseMonsterData CombinedMonster;
};

// The base and the materials of one combination, what it costs and gives, and its result, which the screen applies.
class CombineMonsterModel : public ObservableModel<CombineMonsterModel> {
 public:
  static constexpr int MATERIAL_COUNT_MAX = 10;

  // The previous base and the new one.
  Event<MonsterModelInfoPtr, MonsterModelInfoPtr> OnChangeSelectedBaseMonster;
  MonsterSelection::ChangeEvent OnAddedMaterialMonster;
  MonsterSelection::ChangeEvent OnRemovedMaterialMonster;

  MonsterModelInfoPtr SelectedBaseMonster() const { return m_selectedBaseMonster; }
  void SetSelectedBaseMonster(MonsterModelInfoPtr monster);
  const MonsterModelInfoList& SelectedMaterialMonsters() const { return m_materials.monsters; }
  void SetSelectedMaterialMonsters(MonsterModelInfoList monsters) { m_materials.monsters = std::move(monsters); }
  void AddMaterialMonster(MonsterModelInfoPtr monster, bool notify = true);
  void RemoveMaterialMonster(MonsterModelInfoPtr monster, bool notify = true);

  // A material whose master rows are missing costs and gives nothing.
  int CalcCombinePrice() const { return CalcCombinePrice(m_materials.monsters); }
  static int CalcCombinePrice(const MonsterModelInfoList& materials);
  int CalcCombineExp(bool isCritical) const {
    return CalcCombineExp(m_selectedBaseMonster, m_materials.monsters, isCritical);
  }
  static int CalcCombineExp(const MonsterModelInfoPtr& base, const MonsterModelInfoList& materials, bool isCritical);
  static bool IsMatchBaseId(const std::vector<int>& a, const std::vector<int>& b);

  // The reply always has its `Combine` and that its `CombinedMonster`.
  void RequestCombineReceive(int baseId, const std::vector<int>& materialIds,
                             ApiSuccess<ResponseCombineMonsterData> onSuccess = {});
  const std::optional<CombineMonsterModelInfo>& LastReceivedCombineData() const { return m_lastReceivedCombineData; }

 private:
  MonsterModelInfoPtr m_selectedBaseMonster;
  MonsterSelection m_materials{MATERIAL_COUNT_MAX, "指定した素材モンスターは既に選択済みです。",
                               "素材モンスターの数が上限を超えました。",
                               "指定した素材モンスターは選択されていません。"};
  std::optional<CombineMonsterModelInfo> m_lastReceivedCombineData;
};

}  // namespace fk
