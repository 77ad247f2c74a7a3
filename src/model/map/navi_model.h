#pragma once

#include <array>

#include "model/model_base.h"
#include "net/records/feature/navi.h"

namespace fk {

// Who holds one block, exactly as it travels.
using NaviModelBlockInfo = ResponseNaviTerritoryBlockData;

// The blocks of 3 by 3 areas. Areas, and the blocks in each, run row by row from the top left.
struct NaviModelAreasInfo {
  std::array<std::vector<NaviModelBlockInfo>, 9> AreaList;
};

// The area at a position, and the territory around it.
struct NaviModelInfo {
  std::string AreaId;
  float CenterLatitude = 0;
  float CenterLongitude = 0;
  NaviModelAreasInfo AreasInfo;
};

// Whether a position may be captured, and the one to take if not.
struct NaviModelCheckCaptureInfo {
  bool CanCapture = false;
  float DefaultLatitude = 0;
  float DefaultLongitude = 0;
};

// The centre of a block.
struct NaviModelBlockCenterInfo {
  float Latitude = 0;
  float Longitude = 0;
};

// The last answers about places on the map.
class NaviModel : public ObservableModel<NaviModel> {
 public:
  const NaviModelInfo& TerritoryInfo() const { return m_territoryInfo; }
  const NaviModelCheckCaptureInfo& CheckCaptureInfo() const { return m_checkCaptureInfo; }
  const NaviModelBlockCenterInfo& BlockCenterInfo() const { return m_blockCenterInfo; }

  void RequestTerritory(float lat, float lon, ApiSuccess<ResponseNaviTerritoryData> onSuccess = {},
                        ApiError onError = {});
  void RequestCheckCapture(float lat, float lon, ApiSuccess<ResponseNaviCheckCaptureData> onSuccess, ApiError onError,
                           bool isShowConnection);
  // The area becomes the player's home.
  void RequestCapture(float lat, float lon, ApiSuccess<ResponseNaviCaptureData> onSuccess = {});
  void RequestBlockCenter(const std::string& blockId, ApiSuccess<ResponseNaviBlockCenterData> onSuccess = {});

 private:
  NaviModelInfo m_territoryInfo;
  NaviModelCheckCaptureInfo m_checkCaptureInfo;
  NaviModelBlockCenterInfo m_blockCenterInfo;
};

// Has the server draw the map tiles that it lacks.
class MapModel : public ObservableModel<MapModel> {
 public:
  void RequestCreateMap(int zoom, int x, int y, ApiSuccess<ResponseCreateMapData> onSuccess = {},
                        ApiError onError = {});
};

}  // namespace fk
