/*
 * Turns the pointer's position into an unbroken run of cells for the owner's route. Enable sets
 * the owner and feeds its own cell first; from then on Update reacts when the touched cell
 * changes, fills any gap since the last fed cell, and feeds the result one by one. Feed needs an
 * owner, so it has to stay between Enable and Disable.
 */
#include "field/board/user_route_input.h"

#include "app/core/logger.h"
#include "app/widgets/widget_extensions.h"
#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view.h"

namespace fk {
namespace {

// More than any two cells of a block are apart.
constexpr int kMaxInterpolationSteps = 21;

}  // namespace

FK_COMPONENT(UserRouteInput, Component) {}

void UserRouteInput::OnCreate() {
  m_touchArea = GetNode()->GetOrAdd<BoxCollider>();
  m_touchArea->SetSize(WidgetExtensions::screenSize());
  Disable();
}

void UserRouteInput::Enable(FieldMonsterView* selfMonsterView) {
  m_owner = selfMonsterView;
  SetEnabled(true);
  m_touchArea->SetEnabled(true);
  // Both start at the monster's cell, so a finger resting there feeds nothing more.
  m_currTouchedCell = m_lastFedCell = MonoExtensions::ToCellPos(m_owner->info->Cellid);
  m_owner->route->OnTouchDiffCell(std::nullopt, m_lastFedCell);
}

void UserRouteInput::Disable() {
  SetEnabled(false);
  m_touchArea->SetEnabled(false);
  m_owner = nullptr;
}

// A finger that leaves the grid and comes back goes on from the last cell that was fed.
void UserRouteInput::Update() {
  const auto touched = CellViewPanel::instance()->GetCellPosFromTouch(Global<Input>().PointerPosition());
  // Leaving the grid is stored as a change too, so coming back counts as a new touch even on the
  // same cell.
  if (std::exchange(m_currTouchedCell, touched) == touched || !touched) return;
  for (const Vec2& cell : GetInterpolatedCells(m_lastFedCell, *touched)) Feed(cell);
  Feed(*touched);
}

void UserRouteInput::Feed(Vec2 cell) { m_owner->route->OnTouchDiffCell(std::exchange(m_lastFedCell, cell), cell); }

std::vector<Vec2> UserRouteInput::GetInterpolatedCells(Vec2 first, Vec2 last) {
  std::vector<Vec2> cells;
  Vec2 cell = first;
  // Each step shortens the longer axis, x on a tie: (0, 0) to (2, 1) gives (1, 0) and (2, 0).
  // Equal or adjacent cells give none.
  for (int step = 0; step < kMaxInterpolationSteps; ++step) {
    const float dx = std::abs(last.x - cell.x), dy = std::abs(last.y - cell.y);
    if (dx + dy <= 1) return cells;
    const int axis = dx < dy ? 1 : 0;
    cell[axis] += last[axis] > cell[axis] ? 1 : -1;
    cells.push_back(cell);
  }
  Logger::Error("セル入力の無限ループ発生！");
  for (const Vec2& listed : cells) Logger::Error(fmt::format("({:.1f}, {:.1f})", listed.x, listed.y));
  return cells;
}

}  // namespace fk
