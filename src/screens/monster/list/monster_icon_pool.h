#pragma once

#include <limits>
#include <vector>

#include "engine/api.h"
#include "model/monster/monster_model_info.h"
#include "model/monster/sort_config.h"

namespace fk {

// In the order that the player has chosen for all lists.
inline MonsterModelInfoList InListOrder(MonsterModelInfoList monsters) {
  const SortConfig* config = SortConfig::instance();
  return SortConfig::SortingMonsters(std::move(monsters), config->MonsterListOrderType(),
                                     config->MonsterListSortType());
}

// The icons of a list of monsters, in display order. It grows and never shrinks; surplus icons are hidden.
template <class Icon>
class MonsterIconPool {
 public:
  // `wire(icon)` runs once for each new icon, and `show(icon, monster)` for each monster that has one. It makes at most
  // `mostNew` icons; while monsters are left without one, IsShort() asks for FillRest.
  void Fill(const Template& prefab, Grid& grid, const MonsterModelInfoList& monsters, auto&& wire, auto&& show,
            size_t mostNew = std::numeric_limits<size_t>::max()) {
    for (size_t made = 0; m_icons.size() < monsters.size() && made < mostNew; ++made) {
      Icon& icon = *m_icons.emplace_back(prefab.Instantiate<Icon>(grid.GetNode()));
      icon.GetNode()->SetName("Icon" + std::to_string(m_icons.size() - 1));
      wire(icon);
    }
    m_shownCount = std::min(monsters.size(), m_icons.size());
    for (size_t i = 0; i < m_icons.size(); ++i) {
      m_icons[i]->GetNode()->SetActive(i < m_shownCount);
      if (i < m_shownCount) show(*m_icons[i], monsters[i]);
    }
    m_waiting = m_shownCount < monsters.size() ? monsters : MonsterModelInfoList();
    grid.Reposition();
  }
  // Shows up to `mostNew` more of the monsters of the last fill, leaving the icons already shown as they are.
  void FillRest(const Template& prefab, Grid& grid, auto&& wire, auto&& show, size_t mostNew) {
    for (size_t made = 0; m_shownCount < m_waiting.size() && made < mostNew; ++made, ++m_shownCount) {
      if (m_shownCount == m_icons.size()) {
        Icon& icon = *m_icons.emplace_back(prefab.Instantiate<Icon>(grid.GetNode()));
        icon.GetNode()->SetName("Icon" + std::to_string(m_icons.size() - 1));
        wire(icon);
      }
      m_icons[m_shownCount]->GetNode()->SetActive(true);
      show(*m_icons[m_shownCount], m_waiting[m_shownCount]);
    }
    if (m_shownCount == m_waiting.size()) m_waiting.clear();
    grid.Reposition();
  }
  bool IsShort() const { return !m_waiting.empty(); }

  void HideAll() {
    for (Icon* icon : Shown()) icon->GetNode()->SetActive(false);
    m_shownCount = 0;
    m_waiting.clear();
  }

  // Hidden icons keep their last monster.
  const std::vector<Ref<Icon>>& All() const { return m_icons; }
  std::vector<Icon*> Shown() const { return {m_icons.begin(), m_icons.begin() + m_shownCount}; }

  // Null unless a shown icon has that monster.
  Icon* Find(int monsterId) const {
    for (size_t i = 0; i < m_shownCount; ++i) {
      if (m_icons[i]->MonsterInfo()->Id == monsterId) return m_icons[i];
    }
    return nullptr;
  }

  // Either monster may be null, or not shown.
  void MoveSelection(const MonsterModelInfoPtr& previous, const MonsterModelInfoPtr& selected) const {
    if (Icon* icon = previous ? Find(previous->Id) : nullptr) icon->SetSelection(false);
    if (Icon* icon = selected ? Find(selected->Id) : nullptr) icon->SetSelection(true);
  }

 private:
  std::vector<Ref<Icon>> m_icons;
  size_t m_shownCount = 0;
  // The monsters of the last fill while some of them have no icon yet.
  MonsterModelInfoList m_waiting;
};

}  // namespace fk
