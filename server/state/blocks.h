#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/state/database.h"

namespace fk::server {

constexpr int kCellColumns = 7;
constexpr int kCellRows = 9;

// Who holds a cell.
struct CellHolder {
  int influence = 0;  // 0 nobody, 1 red, 2 blue, 3 green, 4 black
  int userId = 0;

  bool operator==(const CellHolder&) const = default;
};

using BlockCells = std::array<CellHolder, static_cast<std::size_t>(kCellColumns) * kCellRows>;

// A player's line in a ranking.
struct Standing {
  int playerId = 0;
  std::string nickname;
  int influence = 0;
  int points = 0;
};

// What has happened on each block: who holds its cells, and each player's points and completion there.
class Blocks {
 public:
  explicit Blocks(Database& db);

  // Nothing until a block's cells have been saved for the first time.
  std::optional<BlockCells> Cells(const std::string& blockId);
  void SaveCells(const std::string& blockId, const BlockCells& cells);
  // The influence with the most cells, the higher on a tie; 0 when nobody holds any.
  int LeadingInfluence(const std::string& blockId);

  int Points(const std::string& blockId, int playerId);
  // Returns the new total.
  int AddPoints(const std::string& blockId, int playerId, int points);
  // Best first.
  std::vector<Standing> Ranking(const std::string& blockId);
  // Every named player with the points of all blocks, best first.
  std::vector<Standing> WorldRanking();

  bool IsComplete(const std::string& blockId, int playerId);
  int CompletedCount(int playerId);
  void MarkComplete(const std::string& blockId, int playerId);

 private:
  Database& m_db;
};

}  // namespace fk::server
