#pragma once

#include "engine/core/math.h"

namespace fk {

// A point on the earth, in degrees east and north.
struct WorldPosition {
  double Longitude = 0;
  double Latitude = 0;
};

// Web-Mercator conversions between degrees, world pixels, tiles and metres.
namespace MapUtil {

// y is 0 at the northern edge and negative below it, so that a difference serves as an offset in the UI.
Vec2 WorldToPixelPos(int zoom, double lon, double lat);
// Here y counts downwards from the northern edge: the opposite sign.
WorldPosition PixelToWorldPos(int zoom, double pixelX, double pixelY);
Vec2 WorldToTilePos(int zoom, double lon, double lat);
// The tile's north-west corner.
WorldPosition TileToWorldPos(int zoom, int tileX, int tileY);
float MetreToPixel(float metre, float latitude, int zoom);

}  // namespace MapUtil
}  // namespace fk
