/*
 * Converts between a route as a row of cells and the short form that names only its key cells.
 * CompressRoute keeps the turns and drops the cells between them; GetDecompressedRoute goes from
 * turn to turn and fills those cells in again. Both rely on straight runs along a row or column.
 */
#include "field/monsters/compressed_route.h"

#include <glm/common.hpp>

#include "app/core/logger.h"
#include "app/geometry/cells.h"
#include "engine/core/strings.h"

namespace fk {
namespace {

using MonoExtensions::ToCellId;
using MonoExtensions::ToCellPos;

std::string Describe(Vec2 cell) { return fmt::format("({:.1f}, {:.1f})", cell.x, cell.y); }

bool AreInLine(Vec2 a, Vec2 b) { return a.x == b.x || a.y == b.y; }

// An equal x means a run along y, so a turn shows as a change of x; otherwise as a change of y.
bool TurnsAt(Vec2 before, Vec2 cell, Vec2 after) { return before.x == cell.x ? after.x != cell.x : after.y != cell.y; }

}  // namespace

CompressedRoute CompressRoute(std::span<const Vec2> route, int fromIndex, int toIndex) {
  const int count = static_cast<int>(route.size());
  if (fromIndex >= count || toIndex >= count) return {};
  if (fromIndex < 0 || toIndex < 0) {
    Logger::Error(fmt::format("The move from index {} to {} is not on the route", fromIndex, toIndex));
    for (const Vec2& cell : route) Logger::Error(Describe(cell));
    return {};
  }
  // Past this check the two indices differ, so the route has at least two cells and route[1]
  // exists.
  if (route[fromIndex] == route[toIndex]) {
    Logger::Warning(fmt::format("fromとendの位置が同じ: {} {}", fromIndex, toIndex));
    return {};
  }
  if (!AreInLine(route[0], route[1])) {
    Logger::Error("ルートが繋がっていない");
    return {};
  }

  std::vector<CellId> cells{ToCellId(route[0]), ToCellId(route[fromIndex]), ToCellId(route[toIndex])};
  // For (0,0), (1,0), (2,0), (2,1) from index 0 to 1, this adds only (2,0). The last cell has no
  // successor to compare and is added below.
  for (int i = fromIndex + 1; i < count - 1; ++i) {
    if (TurnsAt(route[i - 1], route[i], route[i + 1])) cells.push_back(ToCellId(route[i]));
  }
  cells.push_back(ToCellId(route.back()));
  return {std::move(cells)};
}

std::vector<ClientMoveInfo> GetDecompressedRoute(const MonsterMoveResponse& move) {
  std::vector<ClientMoveInfo> steps;
  Vec2 cell = ToCellPos(move.Fromcellid);
  const Vec2 target = ToCellPos(move.Tocellid);
  const auto stepTo = [&](Vec2 next) {
    steps.push_back({.from = ToCellId(cell), .to = ToCellId(next), .end = move.Endcellid});
    cell = next;
  };

  size_t turn = 1;  // The first entry is where the drawn route began.
  while (cell != target) {
    const bool hasWaypoint = turn < move.Routes.size();
    const Vec2 aim = hasWaypoint ? ToCellPos(move.Routes[turn]) : target;
    if (cell == aim) {
      ++turn;
    } else if (AreInLine(cell, aim)) {
      // The sign is -1, 0 or 1 on each axis, so this moves one cell along the shared line.
      stepTo(cell + glm::sign(aim - cell));
    } else {
      if (!hasWaypoint) Logger::Warning("ルートがあるはずですが、ない!" + Describe(cell) + " " + Describe(target));
      // Jumps to the aim in one step, so that the loop still gets on.
      stepTo(aim);
    }
  }
  return steps;
}

}  // namespace fk
