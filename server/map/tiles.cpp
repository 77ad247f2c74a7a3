/*
 * Keeps the set of tiles that clients have asked for, one row to a tile. PrepareTiles has to run
 * first, as the other two need its table.
 */
#include "server/map/tiles.h"

namespace fk::server {

void PrepareTiles(Database& db) {
  db.Script("CREATE TABLE IF NOT EXISTS tiles (zoom INT, x INT, y INT, PRIMARY KEY (zoom, x, y))");
}

bool CreateTile(Database& db, Tile tile) {
  constexpr int kFarthestZoom = 16, kClosestZoom = 18;
  if (tile.zoom < kFarthestZoom || tile.zoom > kClosestZoom) return false;
  // The map is 2^zoom tiles wide and high, so at zoom 16 x and y run from 0 to 65535.
  const int side = 1 << tile.zoom;
  if (tile.x < 0 || tile.x >= side || tile.y < 0 || tile.y >= side) return false;
  db.Execute("INSERT OR IGNORE INTO tiles VALUES (?, ?, ?)", tile.zoom, tile.x, tile.y);
  return true;
}

bool TileExists(Database& db, Tile tile) {
  return db.Number("SELECT 1 FROM tiles WHERE zoom = ? AND x = ? AND y = ?", tile.zoom, tile.x, tile.y);
}

}  // namespace fk::server
