/*
 * Keeps the cells, points and completions of blocks in three SQLite tables, each keyed by the
 * block and a cell or player. Nothing is cached here, so each call reads or writes the database.
 * The rankings also read a players table, which must exist by the time they are asked for.
 */
#include "server/state/blocks.h"

namespace fk::server {
namespace {

// Relies on the column order id, nickname, influence, points, which both ranking queries must
// keep.
std::vector<Standing> ReadStandings(const std::vector<Database::Row>& rows) {
  std::vector<Standing> standings;
  for (const auto& row : rows) standings.push_back({row.Int(0), row.Text(1), row.Int(2), row.Int(3)});
  return standings;
}

}  // namespace

Blocks::Blocks(Database& db) : m_db(db) {
  m_db.Script(R"(
    CREATE TABLE IF NOT EXISTS cells (block TEXT, cell INT, influence INT, user INT, PRIMARY KEY (block, cell));
    CREATE TABLE IF NOT EXISTS points (block TEXT, player INT, points INT, PRIMARY KEY (block, player));
    CREATE TABLE IF NOT EXISTS completions (block TEXT, player INT, PRIMARY KEY (block, player)))");
}

std::optional<BlockCells> Blocks::Cells(const std::string& blockId) {
  const auto rows = m_db.Query("SELECT cell, influence, user FROM cells WHERE block = ?", blockId);
  if (rows.empty()) return std::nullopt;
  BlockCells cells;
  // A cell number outside 0 to 62 makes at() throw.
  for (const auto& row : rows) cells.at(row.Int(0)) = {row.Int(1), row.Int(2)};
  return cells;
}

void Blocks::SaveCells(const std::string& blockId, const BlockCells& cells) {
  // Writes only the cells that changed. The first save writes all 63, even empty ones, and by
  // those rows Cells knows that the block has been saved.
  const auto stored = Cells(blockId);
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    if (stored && (*stored)[cell] == cells[cell]) continue;
    m_db.Execute("REPLACE INTO cells VALUES (?, ?, ?, ?)", blockId, cell, cells[cell].influence, cells[cell].userId);
  }
}

int Blocks::LeadingInfluence(const std::string& blockId) {
  // With 5 red cells, 5 green and 2 black, red and green tie and the answer is green, 3.
  return m_db.Number(R"(
    SELECT influence FROM cells WHERE block = ? AND influence > 0
      GROUP BY influence ORDER BY count(*) DESC, influence DESC LIMIT 1)",
                     blockId);
}

int Blocks::Points(const std::string& blockId, int playerId) {
  return m_db.Number("SELECT points FROM points WHERE block = ? AND player = ?", blockId, playerId);
}

int Blocks::AddPoints(const std::string& blockId, int playerId, int points) {
  // A player's first points make the row and later ones add to it: 30 stored and 5 given leave and
  // return 35.
  return m_db.Number(
      "INSERT INTO points VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET points = points + excluded.points RETURNING "
      "points",
      blockId, playerId, points);
}

std::vector<Standing> Blocks::Ranking(const std::string& blockId) {
  return ReadStandings(m_db.Query(R"(
    SELECT id, nickname, influence, points FROM points JOIN players ON id = player
      WHERE block = ? AND points > 0 ORDER BY points DESC, id)",
                                  blockId));
}

std::vector<Standing> Blocks::WorldRanking() {
  // The left join keeps players without points. Their sum is null, which sorts last and which
  // Database::Run turns into 0.
  return ReadStandings(m_db.Query(R"(
    SELECT id, nickname, influence, sum(points) AS total FROM players LEFT JOIN points ON id = player
      WHERE nickname != '' GROUP BY id ORDER BY total DESC, id)"));
}

bool Blocks::IsComplete(const std::string& blockId, int playerId) {
  return m_db.Number("SELECT 1 FROM completions WHERE block = ? AND player = ?", blockId, playerId);
}

int Blocks::CompletedCount(int playerId) {
  return m_db.Number("SELECT count(*) FROM completions WHERE player = ?", playerId);
}

void Blocks::MarkComplete(const std::string& blockId, int playerId) {
  // A repeated completion changes nothing, so CompletedCount can simply count rows.
  m_db.Execute("INSERT OR IGNORE INTO completions VALUES (?, ?)", blockId, playerId);
}

}  // namespace fk::server
