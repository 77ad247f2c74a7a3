#pragma once

#include <map>
#include <utility>

#include "app/core/singleton.h"
#include "field/board/territory.h"

namespace fk {

class FieldMonsterView;

// Keeps the territories of every monster, and lights the cells of all of them.
class TerritoryMgr : public Singleton<TerritoryMgr> {
 public:
  // Replaces the monster's territories with fresh, inactive ones.
  void UpdateTerritories(uint32_t userId, uint32_t monsterId, eInfluenceType inf, const std::vector<Vec2>& drawRoute);
  void UpdateTerritories(FieldMonsterView* mView, const std::vector<Vec2>& drawRoute);

  // The one that the route closed last comes last. Empty when there are none.
  TerritoryList Get(uint32_t userId, uint32_t monsterId) const;
  TerritoryList Get(const MonsterInfo& monster) const { return Get(monster.Userid, monster.Monsterid); }
  // Only the inner cells of active territories count.
  bool IsCellInsideTerritory(Vec2 cell) const;

  void RemoveMonsterTerritories(uint32_t userId, uint32_t monsterId, bool removeActive);
  void RemoveAll();

 private:
  void UpdateCellEffects() const;

  // By user id and monster id.
  std::map<std::pair<uint32_t, uint32_t>, TerritoryList> m_terrDict;
};

}  // namespace fk
