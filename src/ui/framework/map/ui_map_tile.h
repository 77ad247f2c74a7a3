#pragma once

#include "app/geometry/map_util.h"
#include "engine/api.h"

namespace fk {

// One tile of a map. Its node is at the north-west corner, and it asks for its picture until it has one.
class UIMapTile : public Component {
  FK_TYPE(UIMapTile);

 public:
  static constexpr float MAP_FETCH_RETRY_DELAY = 3;

  void SetTexture(int zoom, int x, int y);
  WorldPosition Position() const { return m_position; }
  int Zoom() const { return m_zoom; }
  Vec2 TilePos() const { return m_tilePos; }

 private:
  Routine DisplayTexture();
  void LoadTileTexture(Callback<void(TexturePtr)> complete) const;

  Ref<TextureView> m_mapTexture;
  WorldPosition m_position;
  int m_zoom = 0;
  Vec2 m_tilePos;
  RoutineHandle m_displayTextureCoroutine;
};

}  // namespace fk
