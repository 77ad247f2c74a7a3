#pragma once

#include <string>

#include "server/map/tiles.h"

namespace fk::server {

// A tile of an invented town that covers the globe, as a PNG file. It joins up across tiles and zooms.
std::string DrawTile(Tile tile);

}  // namespace fk::server
