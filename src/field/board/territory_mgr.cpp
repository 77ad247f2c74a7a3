/*
 * Stores each monster's territories under its user and monster id, and repaints the whole board
 * from that store after a change. UpdateTerritories builds inactive territories from a route; a
 * battle then fetches the shared pointers through Get and sets isActive on them. That flag decides
 * what IsCellInsideTerritory counts and what a removal may spare.
 */
#include "field/board/territory_mgr.h"

#include <algorithm>
#include <bitset>
#include <ranges>

#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view.h"

namespace fk {

void TerritoryMgr::UpdateTerritories(uint32_t userId, uint32_t monsterId, eInfluenceType inf,
                                     const std::vector<Vec2>& drawRoute) {
  TerritoryList territories;
  for (TerritoryInfo& area : TerritoryInfo::ClosedOffBy(drawRoute)) {
    territories.push_back(std::make_shared<Territory>(Territory{drawRoute, std::move(area), inf}));
  }
  // Territories from the earlier route leave the store here, active ones too. A route that closes
  // nothing leaves an empty list.
  m_terrDict[{userId, monsterId}] = std::move(territories);
  UpdateCellEffects();
}

void TerritoryMgr::UpdateTerritories(FieldMonsterView* mView, const std::vector<Vec2>& drawRoute) {
  // A view without a record changes nothing, so its earlier territories stay.
  if (const auto& info = mView->info) UpdateTerritories(info->Userid, info->Monsterid, info->Influence, drawRoute);
}

TerritoryList TerritoryMgr::Get(uint32_t userId, uint32_t monsterId) const {
  const auto found = m_terrDict.find({userId, monsterId});
  return found == m_terrDict.end() ? TerritoryList() : found->second;
}

bool TerritoryMgr::IsCellInsideTerritory(Vec2 cell) const {
  return std::ranges::any_of(m_terrDict | std::views::values | std::views::join, [cell](const auto& territory) {
    return territory->isActive && std::ranges::count(territory->info.innerCells, cell) > 0;
  });
}

void TerritoryMgr::RemoveMonsterTerritories(uint32_t userId, uint32_t monsterId, bool removeActive) {
  const auto found = m_terrDict.find({userId, monsterId});
  if (found == m_terrDict.end()) return;
  // With removeActive false, territories under battle survive, and the entry with them.
  std::erase_if(found->second, [=](const auto& territory) { return removeActive || !territory->isActive; });
  if (found->second.empty()) m_terrDict.erase(found);
  UpdateCellEffects();
}

void TerritoryMgr::RemoveAll() {
  m_terrDict.clear();
  UpdateCellEffects();
}

// A cell is lit exactly while some territory covers it, however many share it.
void TerritoryMgr::UpdateCellEffects() const {
  if (!CellViewPanel::IsInstantiated()) return;
  // Gathering all covered cells first lets one pass both light and darken, so removing one
  // territory leaves cells shared with another lit.
  std::bitset<kBlockCells> covered;
  for (const auto& territory : m_terrDict | std::views::values | std::views::join) {
    for (const Vec2& cell : territory->info.GetEffectCells()) covered.set(MonoExtensions::ToCellId(cell));
  }
  CellViewPanel::instance()->DoOnAllCells([&](CellView* cell, CellId id) { cell->SetGroupBattle(covered[id]); });
}

}  // namespace fk
