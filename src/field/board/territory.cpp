/*
 * Finds the areas a route fences in by flood fill within its bounding box, and lists the enemies
 * and cell ids inside them for a battle request. ClosedOffBy seeds a fill at each cell not yet in
 * an area, drops the areas that leak out, collects the borders of the rest and sorts them by when
 * the route closed them. Territory looks up monsters at the moment of the call, so its answer
 * changes as they move.
 */
#include "field/board/territory.h"

#include <algorithm>

#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"

namespace fk {
namespace {

constexpr Vec2 kNeighbours[] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

bool Contains(const std::vector<Vec2>& cells, Vec2 cell) { return std::ranges::find(cells, cell) != cells.end(); }

// The fill also steps diagonally, so a fence needs its corners. The eight cells around (1, 1) hold
// the fill at (1, 1); without (2, 2) it slips through to (3, 3), outside the box of 0 to 2, and
// the area counts as open. Filling goes on even then, so one area takes in every cell it can
// reach.
void Fill(TerritoryInfo& area, Vec2 cell, const std::vector<Vec2>& route, const Limits& box) {
  if (cell.x < box.minX || cell.x > box.maxX || cell.y < box.minY || cell.y > box.maxY) {
    area.isSurrounded = false;
  } else if (!Contains(area.innerCells, cell) && !Contains(route, cell)) {
    area.innerCells.push_back(cell);
    for (const Vec2& step : kNeighbours) Fill(area, cell + step, route, box);
  }
}

void FindBorder(TerritoryInfo& area) {
  for (const Vec2& inner : area.innerCells) {
    for (const Vec2& step : kNeighbours) {
      const Vec2 cell = inner + step;
      if (!Contains(area.innerCells, cell) && !Contains(area.borderCells, cell)) area.borderCells.push_back(cell);
    }
  }
}

std::vector<CellId> ToCellIds(const std::vector<Vec2>& cells) {
  std::vector<CellId> ids;
  for (const Vec2& cell : cells) ids.push_back(MonoExtensions::ToCellId(cell));
  return ids;
}

}  // namespace

std::vector<TerritoryInfo> TerritoryInfo::ClosedOffBy(const std::vector<Vec2>& route) {
  const Limits box = MonoExtensions::GetLimits(route);
  std::vector<TerritoryInfo> areas;
  for (int x = ToInt(box.minX); x <= ToInt(box.maxX); ++x) {
    for (int y = ToInt(box.minY); y <= ToInt(box.maxY); ++y) {
      const Vec2 seed(x, y);
      if (std::ranges::any_of(areas, [&](const auto& area) { return Contains(area.innerCells, seed); })) continue;
      TerritoryInfo area;
      Fill(area, seed, route, box);
      // A seed on the route itself fills nothing, and its empty area is dropped here.
      if (area.isValid()) areas.push_back(std::move(area));
    }
  }
  // Open areas stay until the scan ends, because their inner cells keep later seeds from filling
  // the same ground again.
  std::erase_if(areas, [](const TerritoryInfo& area) { return !area.isSurrounded; });
  for (TerritoryInfo& area : areas) FindBorder(area);
  // ClosingIndex reads borderCells, so FindBorder has to run first. Areas closed by the same cell
  // keep their scan order, by x and then y.
  std::ranges::stable_sort(areas, {}, [&](const TerritoryInfo& area) { return area.ClosingIndex(route); });
  return areas;
}

std::vector<Vec2> TerritoryInfo::GetEffectCells() const {
  std::vector<Vec2> cells = borderCells;
  cells.insert(cells.end(), innerCells.begin(), innerCells.end());
  return cells;
}

Vec2 TerritoryInfo::centerPosition() const {
  const Limits box = MonoExtensions::GetLimits(innerCells);
  return CellViewPanel::instance()->GetScreenPos((box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2);
}

int TerritoryInfo::ClosingIndex(const std::vector<Vec2>& route) const {
  int index = static_cast<int>(route.size()) - 1;
  while (index >= 0 && !Contains(borderCells, route[index])) --index;
  return index;
}

std::vector<std::shared_ptr<MonsterInfo>> Territory::GetAllEnemies() const {
  std::vector<std::shared_ptr<MonsterInfo>> enemies;
  for (const CellId cell : ToCellIds(info.innerCells)) {
    const FieldMonsterView* monster = FieldMonsterViewPanel::instance()->GetMonster(cell);
    if (monster && monster->IsInteractable() && monster->info->Influence != inf) enemies.push_back(monster->info);
  }
  return enemies;
}

std::vector<EnclosedArea> ToEnclosedAreas(const TerritoryList& territories) {
  std::vector<EnclosedArea> areas;
  for (const auto& territory : territories) {
    std::vector<uint32_t> enemyIds;
    for (const auto& enemy : territory->GetAllEnemies()) enemyIds.push_back(enemy->Monsterid);
    areas.push_back({ToCellIds(territory->route), ToCellIds(territory->info.innerCells), std::move(enemyIds)});
  }
  return areas;
}

}  // namespace fk
