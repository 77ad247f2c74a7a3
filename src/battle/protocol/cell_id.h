#pragma once

#include <cstdint>

// A cell of a block, as the battle messages carry it in one byte.
namespace fk {

// row * kBlockColumns + column, from the top left.
using CellId = uint32_t;
inline constexpr CellId kBlockColumns = 7;
inline constexpr CellId kBlockRows = 9;
inline constexpr CellId kBlockCells = kBlockColumns * kBlockRows;

}  // namespace fk
