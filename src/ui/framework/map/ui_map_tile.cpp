#include "ui/framework/map/ui_map_tile.h"

#include "app/core/define.h"
#include "ui/framework/map/tile_texture_manager.h"

namespace fk {

FK_COMPONENT(UIMapTile, Component) { FK_FIELDS(m_mapTexture); }

void UIMapTile::SetTexture(int zoom, int x, int y) {
  m_mapTexture->SetSize(Vec2(Define::Map::TILE_TEXTURE_SIZE));
  m_mapTexture->SetTexture(nullptr);
  m_tilePos = Vec2(x, y);
  m_zoom = zoom;
  m_position = MapUtil::TileToWorldPos(zoom, x, y);
  m_displayTextureCoroutine.Stop();
  if (TileId{zoom, x, y}.IsServed()) m_displayTextureCoroutine = StartRoutine(DisplayTexture());
}

Routine UIMapTile::DisplayTexture() {
  while (true) {
    // The load lasts as long as this wait for it: a tile that goes, or is put away, lets go of its requests.
    const Lifetime loading;
    Result<TexturePtr> loaded;
    LoadTileTexture(Bind(loading, [setter = Callback<void(TexturePtr)>(loaded.Setter())](TexturePtr texture) {
      setter(std::move(texture));
    }));
    m_mapTexture->SetTexture(co_await loaded);
    if (m_mapTexture->GetTexture()) co_return;
    co_await Seconds(MAP_FETCH_RETRY_DELAY);
  }
}

void UIMapTile::LoadTileTexture(Callback<void(TexturePtr)> complete) const {
  TileTextureManager::instance()->LoadTileTexture(m_zoom, ToInt(m_tilePos.x), ToInt(m_tilePos.y), std::move(complete));
}

}  // namespace fk
