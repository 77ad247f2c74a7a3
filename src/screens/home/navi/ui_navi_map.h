#pragma once

#include "ui/framework/map/ui_map_viewer.h"

namespace fk {

// The map of the navigation screen, with a marker at the player's position.
class UINaviMap : public UIMapViewer {
  FK_TYPE(UINaviMap);

 public:
  void Init(int zoom, float mapHeightDist);
  void ShowMarker(bool isShown);
  void DisplayMap(float mapCenterLat, float mapCenterLon, float markerLat, float markerLon);

 private:
  Ref<Node> m_marker;
  int m_zoom = 0;
  float m_mapHeightDist = 0;
};

}  // namespace fk
