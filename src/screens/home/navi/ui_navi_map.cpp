/*
 * Draws the map around one point and places the marker at another. Init has to set the zoom and
 * the map height before DisplayMap uses them.
 */
#include "screens/home/navi/ui_navi_map.h"

#include "app/geometry/map_util.h"
#include "app/widgets/ui_utility.h"

namespace fk {

FK_COMPONENT(UINaviMap, UIMapViewer) { FK_FIELDS(m_marker); }

void UINaviMap::Init(int zoom, float mapHeightDist) {
  m_zoom = zoom;
  m_mapHeightDist = mapHeightDist;
}

void UINaviMap::ShowMarker(bool isShown) { UIUtility::SetActive(m_marker, isShown); }

void UINaviMap::DisplayMap(float mapCenterLat, float mapCenterLon, float markerLat, float markerLon) {
  // The base class takes longitude before latitude, the reverse of this method's own order.
  UIMapViewer::DisplayMap(m_zoom, mapCenterLon, mapCenterLat, m_mapHeightDist);
  if (!m_marker) return;
  // The marker is placed relative to the centre: 40 pixels along x at a scale of 1.5 gives x = 60.
  const Vec2 offset = MapUtil::WorldToPixelPos(m_zoom, markerLon, markerLat) -
                      MapUtil::WorldToPixelPos(m_zoom, mapCenterLon, mapCenterLat);
  m_marker->SetPosition(offset * MapScale());
}

}  // namespace fk
