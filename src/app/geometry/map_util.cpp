/*
 * Projects degrees to world pixels and tiles and back. The two pixel functions share a half world
 * size and kNorthEdge, so they invert each other except for the sign of y. The tile functions work
 * out their own scale from the zoom.
 */
#include "app/geometry/map_util.h"

#include "app/core/define.h"
#include "app/geometry/math_helper.h"

namespace fk::MapUtil {
namespace {

using std::numbers::pi;

// The Mercator ordinate of the map's northern edge; deliberately a hair above pi.
constexpr double kNorthEdge = 3.1415926536289294;
constexpr double kToRadians = 0.017453292519943295;
constexpr double kToDegrees = 57.29577951308232;
constexpr float kEquatorMetres = 40075016;

double HalfWorldPixels(int zoom) { return std::ldexp(Define::Map::TILE_TEXTURE_SIZE / 2, zoom); }

}  // namespace

Vec2 WorldToPixelPos(int zoom, double lon, double lat) {
  const double half = HalfWorldPixels(zoom);
  // Longitude -180 gives x = 0 and longitude 0 gives half. At the equator the Atanh term is 0, so
  // y is about -half.
  return Vec2(half * (lon / 180 + 1), half / -pi * (-MathHelper::Atanh(std::sin(lat * kToRadians)) + kNorthEdge));
}

WorldPosition PixelToWorldPos(int zoom, double pixelX, double pixelY) {
  const double half = HalfWorldPixels(zoom);
  return {(pixelX / half - 1) * 180, std::asin(std::tanh(-pi / half * pixelY + kNorthEdge)) * kToDegrees};
}

Vec2 WorldToTilePos(int zoom, double lon, double lat) {
  const double tiles = 1 << (zoom & 31);
  const double radians = lat / 180 * pi;
  // The share of the map's height above the point: 0.5 at the equator, so (0, 0) at zoom 1 falls
  // in tile (1, 1).
  const double fromNorth = (1 - std::log(std::tan(radians) + 1 / std::cos(radians)) / pi) * 0.5;
  return Vec2(ToInt(std::floor(tiles * ((lon + 180) / 360))), ToInt(std::floor(tiles * fromNorth)));
}

WorldPosition TileToWorldPos(int zoom, int tileX, int tileY) {
  const double tiles = std::ldexp(1, zoom);
  // Row 0 gives atan(sinh(pi)), about 85.05 degrees, the northern limit of the square map.
  return {tileX / tiles * 360 - 180, std::atan(std::sinh(tileY * (-2 * pi) / tiles + pi)) * kToDegrees};
}

float MetreToPixel(float metre, float latitude, int zoom) {
  const float worldPixels = std::ldexp(1.f, zoom) * Define::Map::TILE_TEXTURE_SIZE;
  // A parallel shrinks with the cosine of its latitude, so at 60 degrees a metre covers twice the
  // pixels it does at the equator.
  return metre / (std::cos(latitude * kPi / 180) * kEquatorMetres / worldPixels);
}

}  // namespace fk::MapUtil
