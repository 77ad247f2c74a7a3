#pragma once

#include "server/state/database.h"

namespace fk::server {

// A Web Mercator tile of 256 by 256 pixels.
struct Tile {
  int zoom = 0;
  int x = 0;
  int y = 0;
};

// A tile is served only once a client has asked for it to be made. Only that fact is stored, since the same tile always
// draws the same. CreateTile is false for a tile outside the map or its zooms.
void PrepareTiles(Database& db);
bool CreateTile(Database& db, Tile tile);
bool TileExists(Database& db, Tile tile);

}  // namespace fk::server
