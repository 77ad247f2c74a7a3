#pragma once

#include "engine/api.h"

namespace fk {

class UIMapTile;

// Covers a view, and a margin round it, with the tiles of a piece of the world map.
class UIMapViewer : public Component {
  FK_TYPE(UIMapViewer);

 public:
  // `mapHeightDist` metres fill the view's height. One viewer keeps to one zoom.
  void DisplayMap(int zoom, float lon, float lat, float mapHeightDist);
  // Screen units to a pixel of the map, as last displayed.
  float MapScale() const { return m_tileRoot->Scale().x; }
  void DeleteAllMap();

 private:
  UIMapTile* GetMapTile(int tileX, int tileY) const;
  UIMapTile* CreateMapTile();

  Ref<Panel> m_viewAreaPanel;
  Ref<Node> m_tileRoot;
  TemplatePtr m_mapTilePrefab;
  Vec2 m_loadImageMarginPixel;
  std::vector<Ref<UIMapTile>> m_mapTileList;
};

}  // namespace fk
