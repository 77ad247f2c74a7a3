/*
 * Keeps the route that a finger draws from a monster: its cells in order, the move points left and
 * whether it chains with allies. Begin puts down the monster's own cell, OnTouchDiffCell lengthens
 * the route or cuts it back, and End closes it to further touches. TerritoryMgr works out the
 * territories from the cells, and m_routeEffects is told of each change so that the picture
 * follows.
 */
#include "field/board/route.h"

#include <algorithm>
#include <ranges>

#include "field/board/territory_mgr.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_walking_state.h"

namespace fk {
namespace {

FieldMonsterView* MonsterOn(Vec2 cell) {
  return FieldMonsterViewPanel::instance()->GetMonster(MonoExtensions::ToCellId(cell));
}

bool HoldsAlly(Vec2 cell) {
  const FieldMonsterView* monster = MonsterOn(cell);
  return monster && monster->IsAlly();
}

}  // namespace

Route::Route(FieldMonsterView* view) : m_view(view) {}

void Route::Begin() {
  const Vec2 start = MonoExtensions::ToCellPos(m_view->info->Cellid);
  // Clears the previous route, so it must come before the new cells are set.
  Reset();
  m_isActive = true;
  m_cells = {start};
  m_movePoints = ToInt(m_view->info->Ap);
  m_routeEffects->OnMovePointChange(start);
  m_routeEffects->OnRouteStart();
}

void Route::OnTouchDiffCell(std::optional<Vec2> prevCell, Vec2 currCell) {
  if (!m_isActive) return;
  // A cell already on the route cuts back to it: on A, B, C, D a touch on B gives index 1, drops D
  // and C and returns two points. A new cell needs a point left and a previous cell on the route,
  // so a finger that strayed must first come back to the route.
  if (const int index = IndexOf(currCell); index >= 0) {
    CutBackTo(index);
  } else if (m_movePoints < 1 || (prevCell && IndexOf(*prevCell) < 0)) {
    return;
  } else {
    Append(currCell);
    // Without a previous cell the new one costs no point.
    if (prevCell) {
      --m_movePoints;
      UpdateChainStatus();
      m_routeEffects->OnMoveForward();
    }
  }
  m_routeEffects->OnMovePointChange(currCell);
}

void Route::CutBackTo(int index) {
  for (int last = static_cast<int>(std::ssize(m_cells)) - 1; last > index; --last) {
    ++m_movePoints;
    // Told before the cell is removed, while the index is still valid.
    m_routeEffects->OnMoveBackwards(last);
    m_cells.pop_back();
  }
  m_routeEffects->OnRemovedCellsFromRoute(index);
  UpdateChainStatus();
}

void Route::Append(Vec2 cell) {
  const size_t closedBefore = Territories().size();
  m_cells.push_back(cell);
  TerritoryMgr::instance()->UpdateTerritories(m_view, m_cells);
  // More territories than before means that this cell closed one.
  if (Territories().size() > closedBefore) m_routeEffects->OnKakomi();
}

void Route::UpdateChainStatus() {
  // Skips the first cell, where the monster itself began. The effects hear only of a change.
  const bool isChain = std::ranges::any_of(m_cells | std::views::drop(1), HoldsAlly);
  if (std::exchange(m_isChain, isChain) != isChain) m_routeEffects->OnChainStatusChange();
}

void Route::End() {
  RemoveMonsterEffects(MonsterOn(m_cells.empty() ? Vec2() : m_cells.back()));
  m_routeEffects->Reset();
  m_isActive = false;
}

void Route::Reset() {
  if (!m_cells.empty()) m_routeEffects->Reset();
  m_cells.clear();
  m_chainCnt = 0;
  m_view->walkingState->FinishTotalWalk();
  m_view->chainList.clear();
}

int Route::IndexOf(Vec2 cell) const {
  const auto found = std::ranges::find(m_cells, cell);
  return found == m_cells.end() ? -1 : static_cast<int>(found - m_cells.begin());
}

bool Route::HasMoved() const {
  // The first cell is compared with where the monster stands now; the two checks before it guard
  // the reads of m_cells and info.
  return IsRouteLengthValid() && m_view->IsValid() && m_cells[0] != MonoExtensions::ToCellPos(m_view->info->Cellid);
}

bool Route::CanDisplayRemainingMoveEffect() {
  TerritoryMgr::instance()->UpdateTerritories(m_view, m_cells);
  const TerritoryList territories = Territories();
  return territories.empty() || territories.front()->isActive;
}

TerritoryList Route::GetGroupBattleBattleBeginCell(Vec2 cell) const {
  TerritoryList territories = Territories();
  // If the last territory closes at index 5, the cells from index 5 on get the list. Earlier
  // cells, cells off the route and a route without territories get an empty one.
  const int closingIndex = territories.empty() ? -1 : territories.back()->info.ClosingIndex(m_cells);
  return closingIndex >= 0 && IndexOf(cell) >= closingIndex ? territories : TerritoryList();
}

TerritoryList Route::Territories() const {
  // The info is read only while the monster is valid.
  return m_view->IsValid() ? TerritoryMgr::instance()->Get(*m_view->info) : TerritoryList();
}

}  // namespace fk
