/*
 * Builds the grid of cells and keeps it in line with the server's reports. OnCreate works out the
 * cell size and the bottom padding, on which both directions of the mapping between cells and
 * screen depend, and only then creates the cells. Reports about monsters, treasures and steps
 * become an influence, a container state or both on the cells concerned; influence also reaches
 * FieldCellModel by way of CellView. The tutorial path is separate and lives in two lists of
 * borrowed effects.
 */
#include "field/board/cell_view_panel.h"

#include <ranges>

#include "app/geometry/cells.h"
#include "app/widgets/widget_extensions.h"
#include "battle/client/field_hooks.h"
#include "engine/api.h"
#include "field/board/territory_mgr.h"
#include "field/board/user_route_effects.h"
#include "field/monsters/field_monster_view.h"
#include "field/presentation/effects/effect_mgr.h"
#include "model/account/user_model.h"
#include "model/field/field_cell_model.h"

namespace fk {
namespace {

using Define::Effect::Prefab;
using ContainerState = CellView::ContainerState;

constexpr int kFullCellSize = 91;
// Under the grid, for the monster box.
constexpr int kBottomBarHeight = 158;
constexpr int kColumns = Define::Block::CELL_NUM_X;
constexpr int kRows = Define::Block::CELL_NUM_Y;
// With seven columns this is 3, which puts column 3 at x = 0.
constexpr float kMiddleColumn = (kColumns - 1) / 2.f;
// Less the last row, kRows - 1, this leaves 0.5: that row's centre lies half a cell above the
// bottom of the grid.
constexpr float kRowsBelowTopCenter = kRows - 0.5f;

void ReturnAll(Prefab kind, std::vector<Ref<GenericEffect>>& effects) {
  for (GenericEffect* effect : effects | std::views::reverse) EffectMgr::instance()->Return(kind, effect);
  // Drops the references to returned effects; CreateTutorialPath also takes an empty list to mean
  // that no path is shown.
  effects.clear();
}

}  // namespace

// A smaller y gives a larger order: y = -100 comes out 300 above y = 200.
int DrawOrderAt(Vec2 uiPosition) { return ToInt(kScreenSize.y - uiPosition.y); }

FK_COMPONENT(CellViewPanel, Component) { FK_FIELDS(m_cellPrefab, m_centerY); }

void CellViewPanel::OnCreate() {
  m_screenSize = WidgetExtensions::screenSize();
  // Half of any height beyond the design height goes below the grid: 100 units more raise it by
  // 50.
  m_bottomPixelPadding = m_centerY + (ToInt(screenHeight()) - Define::Display::HEIGHT) / 2 + kBottomBarHeight;
  // The division drops the remainder, so cells keep a whole size. If seven columns share 600
  // units, each cell gets 85 and 5 units stay free.
  m_cellSize = screenWidth() < kColumns * kFullCellSize
                   ? ToInt(screenWidth() - screenWidth() * Define::Block::MIN_WIDTH_PADDING_PERC) / kColumns
                   : kFullCellSize;
  // Needs the sizes above, since each cell is placed by GetScreenPos and sized by m_cellSize.
  CreateCells();

  FieldHooks& hooks = Global<FieldHooks>();
  hooks.CreateTutorialPath = Bind(this, &CellViewPanel::CreateTutorialPath);
  hooks.ResetTutorialEffects = Bind(this, &CellViewPanel::ResetTutorialEffects);
  hooks.RemoveAllTerritories = [] { TerritoryMgr::instance()->RemoveAll(); };
}

void CellViewPanel::CreateCells() {
  // Ids run along each row from the left, starting with the top row.
  for (CellId id = 0; id < kBlockCells; ++id) {
    CellView* cell = m_cellPrefab->Instantiate<CellView>(GetNode());
    cell->GetNode()->SetName(fmt::format("Cell_{}_{}", id % kBlockColumns, id / kBlockColumns));
    cell->GetNode()->SetPosition(GetScreenPos(id));
    cell->Init(id, m_cellSize);
    m_cellViewArray[id] = cell;
  }
}

Vec2 CellViewPanel::GetScreenPos(Vec2 cellPos) const {
  // Rows count downwards while y points up, so the row is subtracted. At a cell size of 90, the
  // last row's centre is 45 above the padding.
  return {(cellPos.x - kMiddleColumn) * m_cellSize,
          (kRowsBelowTopCenter - cellPos.y) * m_cellSize - screenHeight() / 2 + m_bottomPixelPadding};
}

Vec2 CellViewPanel::GetScreenPos(CellId cellId) const { return GetScreenPos(MonoExtensions::ToCellPos(cellId)); }

// Reverses GetScreenPos and rounds to the nearest centre, so that a cell's whole square counts as
// the cell. At a cell size of 80, a point 20 above the padding gives kRows - 0.75, which rounds to
// the last row.
std::optional<Vec2> CellViewPanel::GetCellPos(Vec2 uiPosition) const {
  const float aboveBottom = uiPosition.y + screenHeight() / 2 - m_bottomPixelPadding;
  const int x = ToInt(std::nearbyint(uiPosition.x / m_cellSize + kMiddleColumn));
  const int y = ToInt(std::nearbyint(kRowsBelowTopCenter - aboveBottom / m_cellSize));
  if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return std::nullopt;
  return Vec2(x, y);
}

CellView* CellViewPanel::GetCell(Vec2 cellPos) const { return GetCell(MonoExtensions::ToCellId(cellPos)); }

void CellViewPanel::OnJoinRoom(const RoomInResponse& resp) {
  // Comes before the loop, which fills the model again through SetInfluence.
  FieldCellModel::GetModel()->Reset();
  DoOnAllCells([&](CellView* cell, CellId id) {
    // The arrays may be shorter than the grid; cells beyond their end read as 0.
    const auto entry = [id](const std::vector<uint32_t>& array) { return id < array.size() ? array[id] : 0; };
    SetCellInfluence(id, entry(resp.Influenceuseridarray), static_cast<eInfluenceType>(entry(resp.Influenceidarray)));
    cell->SetContainerState(ContainerState::None);
  });
  // Has to follow the loop, which clears every container state. A monster's own influence also
  // replaces the one from the arrays.
  for (const MonsterInfo& monster : resp.Monsters) {
    ShowMonsterOnCell(monster.Cellid, monster.Userid, monster.Influence);
  }
  for (const TreasureInfo& treasure : resp.Treasures) {
    GetCell(treasure.Cellid)->SetContainerState(ContainerState::Treasure);
  }
}

void CellViewPanel::OnMonsterPlacementBcast(const PlacementResponse& resp) {
  ShowMonsterOnCell(resp.rawData.Monster.Cellid, resp.rawData.User.Userid, resp.rawData.User.Influence);
}

void CellViewPanel::OnMonsterComeHomeBcast(FieldMonsterView* monster) {
  // Without info there is no cell to free.
  if (const auto& info = monster->info) GetCell(info->Cellid)->SetContainerState(ContainerState::None);
}

void CellViewPanel::OnMonsterMove(const MoveResponse& resp) {
  GetCell(resp.rawData.Fromcellid)->SetContainerState(ContainerState::None);
}

void CellViewPanel::OnMonsterMove(const MonsterInfo& info, const ClientMoveInfo& move, bool isExistingAlly) {
  // An ally already on the target cell keeps its influence and state. Otherwise each step takes
  // the cell over, but only the last cell of the walk is marked as holding the monster.
  if (!isExistingAlly) {
    SetCellInfluence(move.to, info.Userid, info.Influence);
    if (move.to == move.end) UpdateCellContainerStateWithMonster(info.Userid, move.to);
  }
  // The cell left behind is not cleared if the move names a monster there.
  if (!move.prevPosMonster) GetCell(move.from)->SetContainerState(ContainerState::None);
}

void CellViewPanel::ShowMonsterOnCell(CellId cellId, uint32_t userId, eInfluenceType influence) {
  UpdateCellContainerStateWithMonster(userId, cellId);
  SetCellInfluence(cellId, userId, influence);
}

void CellViewPanel::SetCellInfluence(CellId cellId, uint32_t userId, eInfluenceType influence) {
  // Ownership goes by user, not influence, so an ally's cell shares the influence but is not the
  // player's own.
  GetCell(cellId)->SetInfluence(influence, UserModel::GetModel()->IsSelf(userId));
}

void CellViewPanel::UpdateCellContainerStateWithMonster(uint32_t userId, CellId cellId) {
  const bool isSelf = UserModel::GetModel()->IsSelf(userId);
  GetCell(cellId)->SetContainerState(isSelf ? ContainerState::SelfMonster : ContainerState::Monster);
}

void CellViewPanel::CreateTutorialPath(const std::vector<CellId>& path) {
  // A second path is ignored until ResetTutorialEffects has emptied the list.
  if (!m_tutRouteBaseEffectList.empty()) return;
  const auto play = [this](Prefab kind, Vec2 cellPos) {
    return EffectMgr::instance()->PlayPrefab(kind, GetScreenPos(cellPos), EffectMgr::kUntilReturned);
  };
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec2 cell = MonoExtensions::ToCellPos(path[i]);
    m_tutRouteBaseEffectList.emplace_back(play(Prefab::TUTORIAL_ROUTE_BODY, cell));
    if (i == 0) continue;
    const Vec2 previous = MonoExtensions::ToCellPos(path[i - 1]);
    // The line is centred between two cells: columns 2 and 3 give 2.5, which GetScreenPos accepts.
    // The first cell has no line, as nothing precedes it.
    if (GenericEffect* line = play(Prefab::TUTORIAL_ROUTE_LINE, (previous + cell) / 2.f)) {
      UserRouteEffects::SetRotation(line->GetNode(), GetScreenPos(previous), GetScreenPos(cell));
      m_tutRouteLineEffectList.emplace_back(line);
    }
  }
}

void CellViewPanel::ResetTutorialEffects() {
  ReturnAll(Prefab::TUTORIAL_ROUTE_BODY, m_tutRouteBaseEffectList);
  ReturnAll(Prefab::TUTORIAL_ROUTE_LINE, m_tutRouteLineEffectList);
}

}  // namespace fk
