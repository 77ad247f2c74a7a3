/*
 * Converts between cell lists and short texts, so that tests can write and compare routes as
 * strings. Each coordinate is one digit, and a word needs both of its digits.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/api.h"

namespace fk {

// Cells as text: "00 10 11" is (0, 0), (1, 0), (1, 1).
inline std::vector<Vec2> ParseCells(std::string_view text) {
  std::vector<Vec2> cells;
  for (const std::string_view word : SplitWords(text)) cells.emplace_back(word[0] - '0', word[1] - '0');
  return cells;
}

inline std::string CellsText(const std::vector<Vec2>& cells) {
  std::string text;
  for (const Vec2& cell : cells) text += fmt::format("{}{}{}", text.empty() ? "" : " ", cell.x, cell.y);
  return text;
}

}  // namespace fk
