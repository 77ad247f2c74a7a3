#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "field/scene/client_move_info.h"

namespace fk {

// How a move is requested: the drawn route's start, the cell left, the cell entered, every turn from the cell left
// on, and the route's end. Empty when there is no such move.
struct CompressedRoute {
  std::vector<CellId> cells;

  explicit operator bool() const { return !cells.empty(); }
  CellId To() const { return cells.at(2); }
  CellId End() const { return cells.back(); }
};

CompressedRoute CompressRoute(std::span<const Vec2> route, int fromIndex, int toIndex);
// The single steps of a move that the server has confirmed.
std::vector<ClientMoveInfo> GetDecompressedRoute(const MonsterMoveResponse& move);

}  // namespace fk
