/*
 * Keeps one row per player and item, and sends gains and losses alike through the upsert in Add.
 */
#include "server/state/items.h"

namespace fk::server {

Items::Items(Database& db) : m_db(db) {
  m_db.Script("CREATE TABLE IF NOT EXISTS items (player INT, item INT, count INT, PRIMARY KEY (player, item))");
}

int Items::Count(int playerId, int itemId) {
  return m_db.Number("SELECT count FROM items WHERE player = ? AND item = ?", playerId, itemId);
}

std::map<int, int> Items::All(int playerId) {
  std::map<int, int> counts;
  for (const auto& row : m_db.Query("SELECT item, count FROM items WHERE player = ?", playerId)) {
    counts[row.Int(0)] = row.Int(1);
  }
  return counts;
}

// The sum over no rows is NULL, which reads as 0.
int Items::Total(int playerId) { return m_db.Number("SELECT sum(count) FROM items WHERE player = ?", playerId); }

void Items::Add(int playerId, int itemId, int count) {
  // A first gain inserts the row; later ones add to it, so 3 and then 2 make 5.
  m_db.Execute("INSERT INTO items VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET count = count + excluded.count", playerId,
               itemId, count);
}

bool Items::Take(int playerId, int itemId, int count) {
  // A negative count would pass the comparison and then add items.
  if (count <= 0 || Count(playerId, itemId) < count) return false;
  Add(playerId, itemId, -count);
  return true;
}

}  // namespace fk::server
