/*
 * Maps positions on the globe to numbered areas and blocks and back, by arithmetic alone. A
 * position is first turned into a block, counted in blocks from the north and from longitude -180,
 * and the area follows from that. Since the globe narrows towards the poles, the number of columns
 * depends on the row, so whatever handles a column must ask ColumnCount for the right row. Ids are
 * read strictly: a text is accepted just when the result would print as that same text.
 */
#include "server/state/grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "server/state/files.h"
#include "server/state/scramble.h"

namespace fk::server {
namespace {

constexpr int kSide = GridArea::kBlocksPerSide;
constexpr double kEquatorMetres = 40075016;
constexpr double kAreaWidthMetres = 700;
constexpr double kAreaHeightMetres = 900;
constexpr double kRowDegrees = kAreaHeightMetres / kEquatorMetres * 360;
// This is 77 bands of 128 rows, so the equator falls between two bands and no band is cut short.
constexpr int kRowsPerHemisphere = 9856;  // up to about 80 degrees
constexpr int kRowCount = 2 * kRowsPerHemisphere;
// The rows of a band share their columns, so that areas line up with those above and below them.
constexpr int kRowsPerBand = 128;

// Row 0 starts at the northern edge and row 9856 at the equator. Fractions give places inside a
// row.
double RowLatitude(double row) { return (kRowsPerHemisphere - row) * kRowDegrees; }

int ColumnCount(int row) {
  // The whole-number division picks the band, and the half its middle: row 200 lies in band 1,
  // which is measured at row 192. The bands next to the equator get 57247 columns.
  const double latitude = RowLatitude((row / kRowsPerBand + 0.5) * kRowsPerBand);  // NOLINT(bugprone-integer-division)
  return static_cast<int>(kEquatorMetres * std::cos(latitude * std::numbers::pi / 180) / kAreaWidthMetres);
}

// The point that lies these fractions of an area south and east of its north-west corner.
Position Within(GridArea area, double south, double east) {
  return {RowLatitude(area.row + south), (area.column + east) * 360 / ColumnCount(area.row) - 180};
}

}  // namespace

std::optional<GridArea> GridArea::At(Position position) {
  // Going through the block keeps an area and its blocks from rounding a border differently.
  const auto block = GridBlock::At(position);
  return block ? std::optional(block->area) : std::nullopt;
}

std::optional<GridArea> GridArea::FromId(std::string_view id) {
  const size_t dash = id.find('-');
  if (dash == id.npos) return std::nullopt;
  // A part that is no number becomes -1, which fails the range check below. The row is checked
  // before its column count is asked for.
  const GridArea area{ParseNumber(id.substr(0, dash)).value_or(-1), ParseNumber(id.substr(dash + 1)).value_or(-1)};
  const bool exists = area.row >= 0 && area.row < kRowCount && area.column >= 0 && area.column < ColumnCount(area.row);
  // Comparing the ids refuses other spellings of the same numbers, such as "01-5" for "1-5".
  return exists && area.Id() == id ? std::optional(area) : std::nullopt;
}

std::string GridArea::Id() const { return fmt::format("{}-{}", row, column); }

Position GridArea::Center() const { return Within(*this, 0.5, 0.5); }

GridArea GridArea::Neighbour(int south, int east) const {
  // There is nothing beyond the first and last rows, so a step over the edge stays in the edge
  // row.
  const int otherRow = std::clamp(row + south, 0, kRowCount - 1);
  const int columns = ColumnCount(otherRow);
  // Another band may have another number of columns, so the middle of this area is carried over in
  // proportion: column 500 of 1000 becomes 495 of 990.
  const int inLine = static_cast<int>((column + 0.5) * columns / ColumnCount(row));
  // Columns wrap around the globe. Adding the count first keeps the remainder from going negative:
  // one step west of column 0 is the last column.
  return {otherRow, (inLine + east + columns) % columns};
}

std::vector<GridBlock> GridArea::Blocks() const {
  std::vector<GridBlock> blocks;
  for (int index = 0; index < kSide * kSide; ++index) blocks.push_back({*this, index});
  return blocks;
}

std::optional<GridBlock> GridBlock::At(Position position) {
  const double rows = kRowsPerHemisphere - position.latitude / kRowDegrees;
  // Written as a negated test so that NaN, which fails each comparison, is refused too.
  if (!(rows >= 0 && rows < kRowCount && std::abs(position.longitude) <= 180)) return std::nullopt;
  const int y = static_cast<int>(rows * kSide);
  const int blocksAround = ColumnCount(y / kSide) * kSide;
  // Longitude 180 would land one past the last block; the remainder makes it the same place as
  // -180.
  const int x = static_cast<int>((position.longitude + 180) / 360 * blocksAround) % blocksAround;
  // With y = 12 and x = 8 this is area 2-1, and the index is 2 * 5 + 3 = 13.
  return GridBlock{{y / kSide, x / kSide}, y % kSide * kSide + x % kSide};
}

std::optional<GridBlock> GridBlock::FromId(std::string_view id) {
  // The last dash parts the index from the area's id. Without a dash the whole text goes to
  // GridArea::FromId, which refuses it.
  const size_t dash = id.rfind('-');
  const auto area = GridArea::FromId(id.substr(0, dash));
  if (!area) return std::nullopt;
  const GridBlock block{*area, ParseNumber(id.substr(dash + 1)).value_or(-1)};
  return block.index >= 0 && block.index < kSide * kSide && block.Id() == id ? std::optional(block) : std::nullopt;
}

std::string GridBlock::Id() const { return fmt::format("{}-{}", area.Id(), index); }

Position GridBlock::Center() const {
  // Index 13 is row 2, column 3, so its centre lies 0.5 of the area south and 0.7 east.
  const int row = index / kSide, column = index % kSide;
  return Within(area, (row + 0.5) / kSide, (column + 0.5) / kSide);
}

unsigned GridBlock::Seed() const { return Scramble(area.row, area.column, index); }

std::string GridBlock::Address() const {
  static constexpr std::array kNames{"Maple",   "Willow", "Clover", "Amber",   "Heron", "Juniper",
                                     "Lantern", "Pebble", "Linden", "Thistle", "Acorn"};
  static constexpr std::array kKinds{"Hill", "Green", "Quay", "Cross", "Park", "Vale", "Gate"};
  // No block has index -1, so this number belongs to the area and its 25 blocks share one district
  // name.
  const unsigned district = Scramble(area.row, area.column, -1);
  // 11 names and 7 kinds have no common factor, so one number can reach all 77 pairs: 100 gives
  // "Willow Quay", and block 13 there is "3-4 Willow Quay".
  return fmt::format("{}-{} {} {}", index / kSide + 1, index % kSide + 1, kNames[district % kNames.size()],
                     kKinds[district % kKinds.size()]);
}

}  // namespace fk::server
