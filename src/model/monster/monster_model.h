#pragma once

#include "model/model_base.h"
#include "model/monster/monster_model_info.h"
#include "model/row_table.h"

namespace fk {

// The player's monsters, kept current from the web API and from the field. Replies add and update, and never remove.
class MonsterModel : public ObservableModel<MonsterModel> {
 public:
  Event<const ResponseMonsterData&> OnChangeFavorite;
  // The previous selection and the new one.
  Event<MonsterModelInfoPtr, MonsterModelInfoPtr> OnChangeSelectedMonster;
  Event<MonsterModelInfoPtr> OnPlacementMonster;
  Event<MonsterModelInfoPtr> OnComeHomeMonster;
  Event<> OnBattleMonster;
  Event<bool> OnActionTimerEnabled;

  const RowTable<MonsterModelInfo>& MonsterDic() const { return m_monsterDic; }
  MonsterModelInfoPtr GetMonsterInfo(int id) const { return m_monsterDic.Find(id); }
  MonsterModelInfoPtr SelectedMonster() const { return m_selectedMonster; }
  // Raises its event even for the monster already selected.
  void SetSelectedMonster(MonsterModelInfoPtr monster);

  void RequestMonsterList(ApiSuccess<ResponseMonsterListData> onSuccess = {});
  void RequestMonsterFavorite(int monsterId, ApiDefine::FavoriteType favorite,
                              ApiSuccess<ResponseMonsterFavoriteData> onSuccess = {});

  // These three raise nothing.
  void UpdateMonsterInfos(const WireList<ResponseMonsterData>& records);
  void UpdateMonsterInfo(const ResponseMonsterData& record) { m_monsterDic.Obtain(record.Id)->UpdateInfo(record); }
  void RemoveMonsters(const std::vector<int>& monsterIds);
  void UpdateMonsterNickname(int monsterId, const std::string& nickname);

  // What the battle server says of other players' monsters is ignored. The first gives the monster that it updated.
  MonsterModelInfoPtr UpdateMonsterInfoForBS(const MonsterInfo& monster);
  void UpdateMonsterInfosForBS(const std::vector<MonsterInfo>& monsters);
  void PlacementMonster(const MonsterInfo& monster);
  void ComeHomeMonster(const MonsterInfo& monster);
  void BattleMonster(const NormalBattleResponse& battle);
  void BattleMonster(const CombinedBattleResponse& battle);
  void ActionTimerEnabled(bool isEnabled) { OnActionTimerEnabled(isEnabled); }

 private:
  RowTable<MonsterModelInfo> m_monsterDic;
  MonsterModelInfoPtr m_selectedMonster;
};

}  // namespace fk
