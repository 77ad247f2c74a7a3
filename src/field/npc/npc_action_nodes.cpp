/*
 * Turns the decision of an action node into a drawn route. DoAction checks that the monster can
 * draw, the node picks a goal cell, and WalkTo, directly or through StepTo, feeds the cells to the
 * route one by one and then starts the first move. The monster is tested again after that, because
 * the request can take it off the field.
 */
#include "field/npc/npc_action_nodes.h"

#include "app/core/logger.h"
#include "app/geometry/cells.h"
#include "engine/api.h"
#include "field/board/route.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/npc/npc_canvas.h"

namespace fk {

FK_RECORD(NpcActionNode) { FK_FIELDS(param, isRandom, sliderSelection); }
FK_RECORD(NpcMoveToEmptyCellNode) { FK_FIELDS(minDistance, maxDistance); }

std::optional<Vec2> GetNextCellTowardTarget(Vec2 pos, Vec2 targetPos) {
  if (pos == targetPos) {
    Logger::Warning("NPCが次の移動先が同じ位置!");
    return std::nullopt;
  }
  // From (1, 1) to (4, 2) the gap is (3, 1), so the next cell is (2, 1). To (3, 3) the gap is (2,
  // 2), a tie, so it is (1, 2).
  const Vec2 gap = targetPos - pos;
  const bool isSideways = std::abs(gap.x) > std::abs(gap.y);
  return pos + (isSideways ? Vec2(std::copysign(1.f, gap.x), 0) : Vec2(0, std::copysign(1.f, gap.y)));
}

void INpcAction::DoAction() {
  if (canvas->self && canvas->self->CanDrawRoute()) Act();
}

Vec2 INpcAction::OwnCell() const { return MonoExtensions::ToCellPos(canvas->self->info->Cellid); }

void INpcAction::WalkTo(Vec2 goal) const {
  // A reference, so that the test after the request sees the canvas's current monster.
  const RentedView& self = canvas->self;
  Vec2 cell = OwnCell();
  if (!GetNextCellTowardTarget(cell, goal)) return;
  self->route->Begin();
  while (cell != goal) {
    const Vec2 previous = std::exchange(
        cell, *GetNextCellTowardTarget(cell, goal));  // NOLINT(bugprone-unchecked-optional-access): not there yet
    self->route->OnTouchDiffCell(previous, cell);
  }
  self->WalkFirstStep(true);
  // A request that finds its connection broken clears the field.
  if (self) self->route->End();
}

void INpcAction::StepTo(Vec2 neighbour) const {
  if (!Rect{0, 0, kBlockColumns, kBlockRows}.Contains(neighbour)) return;
  WalkTo(neighbour);
  if (canvas->self) canvas->self->route->Reset();
}

FieldMonsterView* NpcActionNode::GetTargetMonster() const {
  NpcNodeMonsterType* input = input2Knob.Value();
  if (!input) return nullptr;
  const NpcMonsters& candidates = input->GetSavedMonsterInstances();
  // std::ranges::min and max need at least one element. On a tie both return the first.
  if (candidates.empty()) return nullptr;
  if (isRandom) return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  if (param == NpcParamType::Power) {
    Logger::Error("Does not support " + EnumName(param));
    return nullptr;
  }
  const auto value = [this](FieldMonsterView* view) { return ParameterOf(*view->info, param); };
  return sliderSelection == SelectionType::Min ? std::ranges::min(candidates, {}, value)
                                               : std::ranges::max(candidates, {}, value);
}

void NpcActionNode::Act() {
  if (const FieldMonsterView* target = GetTargetMonster()) ActOn(MonoExtensions::ToCellPos(target->info->Cellid));
}

void NpcMoveTowardActionNode::ActOn(Vec2 targetCell) {
  if (const auto next = GetNextCellTowardTarget(OwnCell(), targetCell)) StepTo(*next);
}

void NpcMoveAwayActionNode::ActOn(Vec2 targetCell) {
  // Mirrors the step towards the target: at (2, 2) with the target at (4, 2), the step to (3, 2)
  // becomes one to (1, 2).
  if (const auto next = GetNextCellTowardTarget(OwnCell(), targetCell)) StepTo(OwnCell() - (*next - OwnCell()));
}

void NpcMoveToEmptyCellNode::Act() {
  const auto isInRange = [this](float gap) { return minDistance <= std::abs(gap) && std::abs(gap) <= maxDistance; };
  std::vector<Vec2> candidates;
  for (CellId id = 0; id < kBlockCells; ++id) {
    const Vec2 cell = MonoExtensions::ToCellPos(id), gap = cell - OwnCell();
    // Both axes must fit: with limits 1 and 2, a gap of (1, 0) is refused. Only the goal is
    // checked for a monster, not the cells on the way.
    if (isInRange(gap.x) && isInRange(gap.y) && !FieldMonsterViewPanel::instance()->GetMonster(id)) {
      candidates.push_back(cell);
    }
  }
  if (!candidates.empty()) WalkTo(candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
}

}  // namespace fk
