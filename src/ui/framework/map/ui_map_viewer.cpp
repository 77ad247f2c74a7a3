#include "ui/framework/map/ui_map_viewer.h"

#include "app/core/define.h"
#include "app/geometry/map_util.h"
#include "ui/framework/map/ui_map_tile.h"

namespace fk {
namespace {

// Tiles shrink towards the poles; below this size on the screen there would be no end of them.
constexpr float kSmallestTileSize = 16;

Vec2 PixelPos(int zoom, WorldPosition position) {
  return MapUtil::WorldToPixelPos(zoom, position.Longitude, position.Latitude);
}

}  // namespace

FK_COMPONENT(UIMapViewer, Component) {
  FK_FIELDS(m_viewAreaPanel, m_tileRoot, m_mapTilePrefab, m_loadImageMarginPixel);
}

void UIMapViewer::DisplayMap(int zoom, float lon, float lat, float mapHeightDist) {
  const Vec2 view = m_viewAreaPanel->ClipSize();
  const float scale = view.y / MapUtil::MetreToPixel(mapHeightDist, lat, zoom);
  const float tileSize = std::trunc(scale * Define::Map::TILE_TEXTURE_SIZE);
  if (!(tileSize >= kSmallestTileSize)) return;

  const Vec2 center = MapUtil::WorldToPixelPos(zoom, lon, lat);
  const Vec2 centerTile = MapUtil::WorldToTilePos(zoom, lon, lat);
  // Where the north-west corner of the centre's tile lies in the view.
  const Vec2 corner =
      (PixelPos(zoom, MapUtil::TileToWorldPos(zoom, ToInt(centerTile.x), ToInt(centerTile.y))) - center) * scale;
  const Vec2 reach = view / 2.f + m_loadImageMarginPixel;
  const int firstColumn = ToInt(centerTile.x - std::ceil((reach.x + corner.x) / tileSize));
  const int lastColumn = ToInt(centerTile.x + std::floor((reach.x - corner.x) / tileSize));
  const int firstRow = ToInt(centerTile.y - std::ceil((reach.y - corner.y) / tileSize));
  const int lastRow = ToInt(centerTile.y + std::floor((reach.y + corner.y) / tileSize));
  // Wide counters, so that the last step cannot overflow; each value lies within the int bounds.
  for (std::int64_t wideX = firstColumn; wideX <= lastColumn; ++wideX) {
    for (std::int64_t wideY = firstRow; wideY <= lastRow; ++wideY) {
      const int x = static_cast<int>(wideX), y = static_cast<int>(wideY);
      if (!GetMapTile(x, y)) CreateMapTile()->SetTexture(zoom, x, y);
    }
  }

  for (UIMapTile* tile : m_mapTileList) tile->GetNode()->SetPosition(PixelPos(zoom, tile->Position()) - center);
  m_tileRoot->SetScale(scale);
}

void UIMapViewer::DeleteAllMap() {
  for (UIMapTile* tile : std::exchange(m_mapTileList, {})) tile->GetNode()->Destroy();
}

UIMapTile* UIMapViewer::GetMapTile(int tileX, int tileY) const {
  for (UIMapTile* tile : m_mapTileList) {
    if (tile->TilePos() == Vec2(tileX, tileY)) return tile;
  }
  return nullptr;
}

UIMapTile* UIMapViewer::CreateMapTile() {
  return m_mapTileList.emplace_back(m_mapTilePrefab->Instantiate<UIMapTile>(m_tileRoot));
}

}  // namespace fk
