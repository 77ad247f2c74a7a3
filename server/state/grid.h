#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk::server {

// A place on the globe, in degrees.
struct Position {
  double latitude = 0;
  double longitude = 0;
};

// Where a player starts whose own position cannot be played on.
constexpr Position kDefaultPosition{35.6812, 139.7671};

struct GridBlock;

// An area of the fixed grid over the globe: 700 m by 900 m. Rows count southwards and columns eastwards.
struct GridArea {
  static constexpr int kBlocksPerSide = 5;

  int row = 0;
  int column = 0;

  // Nothing near the poles, or for what is no position at all.
  static std::optional<GridArea> At(Position position);
  static std::optional<GridArea> FromId(std::string_view id);

  std::string Id() const;
  Position Center() const;
  GridArea Neighbour(int south, int east) const;
  // Row by row from the north-west.
  std::vector<GridBlock> Blocks() const;

  bool operator==(const GridArea&) const = default;
};

// One of an area's 25 blocks: 140 m by 180 m.
struct GridBlock {
  GridArea area;
  int index = 0;

  static std::optional<GridBlock> At(Position position);
  // Nothing for any text that Id() does not give.
  static std::optional<GridBlock> FromId(std::string_view id);

  std::string Id() const;
  Position Center() const;
  // A number that stays the same for this block and looks unrelated to its neighbours'.
  unsigned Seed() const;
  // An invented street address.
  std::string Address() const;
};

}  // namespace fk::server
