#pragma once

#include "app/core/singleton.h"
#include "model/monster/monster_model_info.h"

namespace fk {

// The order of every list of the player's monsters, kept in the preferences.
class SortConfig : public Singleton<SortConfig> {
 public:
  enum class OrderType { Asc, Desc };
  enum class SortType { Level, Hp, Attack, Defense, Move, Attribute, Type, Favorite };

  const std::vector<SortType> MonsterListSortTypeList = {SortType::Level,   SortType::Hp,      SortType::Attack,
                                                         SortType::Defense, SortType::Move,    SortType::Attribute,
                                                         SortType::Type,    SortType::Favorite};
  Event<> OnChangeMonsterListConfig;

  SortConfig();

  OrderType MonsterListOrderType() const { return m_monsterListOrderType; }
  void SetMonsterListOrderType(OrderType order);
  SortType MonsterListSortType() const { return m_monsterListSortType; }
  void SetMonsterListSortType(SortType sort);

  static std::string GetOrderText(OrderType order);
  static std::string GetSortText(SortType sort);
  // Ties go by the order of the species. Marked monsters always come first when sorting by favourite.
  static MonsterModelInfoList SortingMonsters(MonsterModelInfoList monsters, OrderType order, SortType sort);

 private:
  void SaveAndAnnounce();

  OrderType m_monsterListOrderType;
  SortType m_monsterListSortType;
};

}  // namespace fk
