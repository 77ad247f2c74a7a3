/*
 * Remembers the order and sort key of the monster list in the preferences, gives their display
 * texts, and sorts lists. The saved values are read on construction, and written back and
 * announced on a real change. SortingMonsters works from its arguments, not from the saved values,
 * and builds its result from stable passes, so their sequence matters.
 */
#include "model/monster/sort_config.h"

#include <algorithm>
#include <utility>

#include "engine/platform/preferences.h"
#include "model/master/text_master_model.h"

namespace fk {
namespace {

using SortType = SortConfig::SortType;

constexpr char kOrderPreference[] = "OrderType";
constexpr char kSortPreference[] = "SortType";
constexpr int kTextCategory = 1020;
constexpr int kFirstOrderText = 10000;
constexpr int kFirstSortText = 20000;

int SpeciesOrder(const MonsterModelInfo& monster) { return monster.Master() ? monster.Master()->SortId : 0; }

int SortKey(const MonsterModelInfo& monster, SortType sort) {
  switch (sort) {
    case SortType::Level: return monster.Level;
    case SortType::Hp: return monster.CurrentHp();
    case SortType::Attack: return monster.BuffedAttack();
    case SortType::Defense: return monster.BuffedDefense();
    case SortType::Move: return monster.BuffedAp();
    case SortType::Attribute: return monster.Master() ? static_cast<int>(monster.Master()->Attribute) : 0;
    case SortType::Type: return monster.Master() ? static_cast<int>(monster.Master()->Type) : 0;
    case SortType::Favorite: return static_cast<int>(monster.FavoriteType);
  }
  // Reached for a value that names no constant. All keys are then equal, and a stable sort leaves
  // the order alone.
  return 0;
}

// Each key is read once, since some of them change with the time.
void StableSort(MonsterModelInfoList& monsters, bool descending,
                const std::function<int(const MonsterModelInfo&)>& key) {
  std::vector<std::pair<int, MonsterModelInfoPtr>> keyed;
  for (auto& monster : monsters) keyed.emplace_back(key(*monster), monster);
  // Descending swaps the operands instead of negating the result, which keeps the comparison
  // strict and equal keys in their order.
  std::ranges::stable_sort(
      keyed, [descending](const auto& a, const auto& b) { return descending ? b.first < a.first : a.first < b.first; });
  std::ranges::transform(keyed, monsters.begin(), [](const auto& entry) { return entry.second; });
}

// Value 3 with a first key of 20000 asks for text 20003.
std::string TextOf(int firstKey, auto value) {
  // The preferences may hold any number.
  return TextMasterModel::GetModel()->GetText(kTextCategory,
                                              static_cast<int>(firstKey + static_cast<std::int64_t>(value)));
}

}  // namespace

// The saved numbers become enum values unchecked, so the code that uses them has to cope with
// values that name no constant.
SortConfig::SortConfig()
    : m_monsterListOrderType{PlayerPrefs::GetInt(kOrderPreference, static_cast<int>(OrderType::Desc))},
      m_monsterListSortType{PlayerPrefs::GetInt(kSortPreference, static_cast<int>(SortType::Level))} {}

void SortConfig::SetMonsterListOrderType(OrderType order) {
  // The exchange returns the old value, so setting the same order again neither saves nor
  // announces.
  if (std::exchange(m_monsterListOrderType, order) != order) SaveAndAnnounce();
}

void SortConfig::SetMonsterListSortType(SortType sort) {
  if (std::exchange(m_monsterListSortType, sort) != sort) SaveAndAnnounce();
}

void SortConfig::SaveAndAnnounce() {
  PlayerPrefs::SetInt(kOrderPreference, static_cast<int>(m_monsterListOrderType));
  PlayerPrefs::SetInt(kSortPreference, static_cast<int>(m_monsterListSortType));
  OnChangeMonsterListConfig();
}

std::string SortConfig::GetOrderText(OrderType order) { return TextOf(kFirstOrderText, order); }
std::string SortConfig::GetSortText(SortType sort) { return TextOf(kFirstSortText, sort); }

MonsterModelInfoList SortConfig::SortingMonsters(MonsterModelInfoList monsters, OrderType order, SortType sort) {
  const bool descending = order == OrderType::Desc;
  // An order that is neither of the two skips the species pass, and for favorites the key pass as
  // well.
  const bool directed = descending || order == OrderType::Asc;
  const auto key = [sort](const MonsterModelInfo& monster) { return SortKey(monster, sort); };

  // Species comes first, because the later stable passes keep this order among equal keys.
  if (directed) StableSort(monsters, descending, SpeciesOrder);
  if (sort == SortType::Favorite) {
    if (directed) StableSort(monsters, descending, key);
    // Favorites lead in both orders, and each group keeps the order made above.
    std::ranges::stable_partition(monsters, &MonsterModelInfo::IsFavorite);
  } else {
    StableSort(monsters, false, key);
    // Reversing also flips ties, which undoes the descending species pass, so equal keys show the
    // lower SortId first in both orders. Levels 5, 5, 9 with SortId 1, 2, 3 are arranged by SortId
    // as 3, 2, 1, then 2, 1, 3, and finally 3, 1, 2.
    if (descending) std::ranges::reverse(monsters);
  }
  return monsters;
}

}  // namespace fk
