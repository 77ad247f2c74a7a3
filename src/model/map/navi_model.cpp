/*
 * Sends the requests about places on the map and keeps the latest territory, capture check and
 * block centre. Those answers are stored before the caller's callback runs, so the callback can
 * already read them from the model. A capture goes to UserModel instead, and map creation is only
 * forwarded.
 */
#include "model/map/navi_model.h"

#include "model/account/user_model.h"
#include "net/client/api_caller.h"

namespace fk {
namespace {

// An absent block keeps its place in the grid, held by nobody.
std::vector<NaviModelBlockInfo> BlocksOf(const std::optional<ResponseNaviTerritoryBlockListData>& area) {
  // Stays empty when the whole area is absent.
  std::vector<NaviModelBlockInfo> blocks;
  // A null block is stored as a default one instead of being skipped, since a block is known only
  // by its index: three places with the second absent still give three entries.
  if (area)
    area->Blocks.ForEachPlace(
        [&](const NaviModelBlockInfo* block) { blocks.push_back(block ? *block : NaviModelBlockInfo()); });
  return blocks;
}

NaviModelAreasInfo AreasOf(const std::optional<ResponseNaviTerritoryAreasData>& areas) {
  // Even then AreaList has nine entries, each an empty list, because the array's size is fixed.
  if (!areas) return {};
  // The index is row * 3 + column, so Center is 4 and Bottom is 7; another order here would move
  // areas on the map.
  return {{BlocksOf(areas->TopLeft), BlocksOf(areas->Top), BlocksOf(areas->TopRight), BlocksOf(areas->Left),
           BlocksOf(areas->Center), BlocksOf(areas->Right), BlocksOf(areas->BottomLeft), BlocksOf(areas->Bottom),
           BlocksOf(areas->BottomRight)}};
}

}  // namespace

void NaviModel::RequestTerritory(float lat, float lon, ApiSuccess<ResponseNaviTerritoryData> onSuccess,
                                 ApiError onError) {
  const auto answered = [this, onSuccess](const ResponseNaviTerritoryData& reply) {
    // The whole info is replaced, so a reply without areas also drops the blocks of the previous
    // territory.
    m_territoryInfo = {reply.AreaId.value_or(""), static_cast<float>(reply.CenterLatitude),
                       static_cast<float>(reply.CenterLongitude), AreasOf(reply.Areas)};
    onSuccess(reply);
  };
  ApiCaller::NaviTerritoryAsync(lat, lon, WhileAlive(answered), onError);
}

void NaviModel::RequestCheckCapture(float lat, float lon, ApiSuccess<ResponseNaviCheckCaptureData> onSuccess,
                                    ApiError onError, bool isShowConnection) {
  const auto answered = [this, onSuccess](const ResponseNaviCheckCaptureData& reply) {
    // The default position is stored whatever CanCapture says.
    m_checkCaptureInfo = {reply.CanCapture, static_cast<float>(reply.DefaultLatitude),
                          static_cast<float>(reply.DefaultLongitude)};
    onSuccess(reply);
  };
  ApiCaller::NaviCheckCaptureAsync(lat, lon, WhileAlive(answered), onError, isShowConnection);
}

void NaviModel::RequestCapture(float lat, float lon, ApiSuccess<ResponseNaviCaptureData> onSuccess) {
  // The player's block is updated before the caller is told, and nothing is kept in this model.
  const auto captured = [onSuccess](const ResponseNaviCaptureData& reply) {
    UserModel::GetModel()->UpdateSelfBlock(reply);
    onSuccess(reply);
  };
  ApiCaller::NaviCaptureAsync(lat, lon, WhileAlive(captured));
}

void NaviModel::RequestBlockCenter(const std::string& blockId, ApiSuccess<ResponseNaviBlockCenterData> onSuccess) {
  const auto answered = [this, onSuccess](const ResponseNaviBlockCenterData& reply) {
    // A float is coarser than the reply's value may be: near longitude 140 its steps are 2^-16
    // degrees, about 1.7 m at the equator.
    m_blockCenterInfo = {static_cast<float>(reply.Latitude), static_cast<float>(reply.Longitude)};
    onSuccess(reply);
  };
  ApiCaller::NaviBlockCenterAsync(blockId, WhileAlive(answered));
}

void MapModel::RequestCreateMap(int zoom, int x, int y, ApiSuccess<ResponseCreateMapData> onSuccess, ApiError onError) {
  ApiCaller::MapCreateAsync(zoom, x, y, onSuccess, onError);
}

}  // namespace fk
