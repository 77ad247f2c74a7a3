/*
 * Maintains the table of owned monsters from two sources. Web records add rows that are missing,
 * while battle records only touch monsters already in the table. The table is updated before
 * events are raised, so handlers read current values.
 */
#include "model/monster/monster_model.h"

#include <utility>

#include "net/client/api_caller.h"

namespace fk {

void MonsterModel::SetSelectedMonster(MonsterModelInfoPtr monster) {
  OnChangeSelectedMonster(std::exchange(m_selectedMonster, monster), monster);
}

void MonsterModel::RequestMonsterList(ApiSuccess<ResponseMonsterListData> onSuccess) {
  ApiCaller::MonsterListAsync(
      UpdateThenRefresh(onSuccess, [this](const auto& reply) { UpdateMonsterInfos(reply.Monsters); }));
}

void MonsterModel::RequestMonsterFavorite(int monsterId, ApiDefine::FavoriteType favorite,
                                          ApiSuccess<ResponseMonsterFavoriteData> onSuccess) {
  // OnChange is not raised here: a listener that cares about favorites has to subscribe to
  // OnChangeFavorite, which comes after the caller's callback.
  const auto marked = [this, onSuccess](const ResponseMonsterFavoriteData& reply) {
    UpdateMonsterInfo(*reply.Monster);
    onSuccess(reply);
    OnChangeFavorite(*reply.Monster);
  };
  ApiCaller::MonsterFavoriteAsync(monsterId, static_cast<int>(favorite), WhileAlive(marked));
}

void MonsterModel::UpdateMonsterInfos(const WireList<ResponseMonsterData>& records) {
  for (const auto& record : records) UpdateMonsterInfo(record);
}

void MonsterModel::RemoveMonsters(const std::vector<int>& monsterIds) {
  // The selection holds its own pointer, so a removed monster that was selected stays selected.
  for (const int id : monsterIds) m_monsterDic.Remove(id);
}

void MonsterModel::UpdateMonsterNickname(int monsterId, const std::string& nickname) {
  const auto owned = GetMonsterInfo(monsterId);
  // An id that is not in the table changes nothing and announces nothing.
  if (!owned) return;
  owned->UpdateNickname(nickname);
  Refresh();
}

MonsterModelInfoPtr MonsterModel::UpdateMonsterInfoForBS(const MonsterInfo& monster) {
  const auto owned = GetMonsterInfo(monster.Monsterid);
  // The monster is updated in place, so everyone who holds its pointer sees the new values.
  if (owned) owned->UpdateInfo(monster);
  return owned;
}

void MonsterModel::UpdateMonsterInfosForBS(const std::vector<MonsterInfo>& monsters) {
  for (const auto& monster : monsters) UpdateMonsterInfoForBS(monster);
}

void MonsterModel::PlacementMonster(const MonsterInfo& monster) {
  const auto owned = UpdateMonsterInfoForBS(monster);
  if (!owned) return;
  // A battle record does not set BoxFlag, so it is set by hand, before the event, for handlers
  // that read it.
  owned->BoxFlag = false;
  OnPlacementMonster(owned);
  // Cleared last, so placement handlers can still read the selection; this raises the selection
  // event too.
  SetSelectedMonster(nullptr);
}

void MonsterModel::ComeHomeMonster(const MonsterInfo& monster) {
  const auto owned = UpdateMonsterInfoForBS(monster);
  if (!owned) return;
  owned->BoxFlag = true;
  OnComeHomeMonster(owned);
}

void MonsterModel::BattleMonster(const NormalBattleResponse& battle) {
  UpdateMonsterInfoForBS(battle.rawData.Atkmonster);
  UpdateMonsterInfoForBS(battle.rawData.Defmonster);
  UpdateMonsterInfosForBS(battle.rawData.Otherskillmonster);
  // Raised once, after all the monsters of the battle are updated, so that no handler sees half of
  // the outcome.
  OnBattleMonster();
}

void MonsterModel::BattleMonster(const CombinedBattleResponse& battle) {
  UpdateMonsterInfosForBS(battle.rawData.Atkmonsters);
  UpdateMonsterInfosForBS(battle.rawData.Defmonsters);
  OnBattleMonster();
}

}  // namespace fk
