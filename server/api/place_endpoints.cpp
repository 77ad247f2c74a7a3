// The home area, the map around the player, and the way to a block's battle room.
#include "net/records/feature/battle_connection.h"
#include "net/records/feature/home.h"
#include "net/records/feature/navi.h"
#include "server/api/web_api.h"
#include "server/map/tiles.h"

namespace fk::server {
namespace {

// Limits only the list that HomeDetail sends; the count of players and the caller's own rank go
// beyond it.
constexpr size_t kRankingLength = 10;

// Refuses the request with BadRequest when the id names no block. Require leaves by an exception,
// so callers can use the result unchecked.
GridBlock NamedBlock(const WireText& id) {
  const auto block = GridBlock::FromId(id.value_or(""));
  Require(block.has_value(), Status::BadRequest, "No such block");
  return *block;  // NOLINT(bugprone-unchecked-optional-access): Require throws otherwise
}

// Takes any request record that has Latitude and Longitude. A position off the grid ends the
// request with CannotCapture before the caller has changed anything.
GridBlock BlockAt(const auto& request) {
  const auto block = GridBlock::At({request.Latitude, request.Longitude});
  Require(block.has_value(), Status::CannotCapture, "That position is off the map");
  return *block;  // NOLINT(bugprone-unchecked-optional-access): Require throws otherwise
}

// Shows the blocks of the area stored with the player, which Capture sets, or of the area at the
// default position if that id cannot be read.
ResponseHomeTopData HomeTop(const Call& call) {
  World& world = call.world;
  const Player player = call.Self();
  ResponseHomeTopData response{
      .Tickers = WireList<ResponseTickerData>::Empty(),
      .Present = ResponsePresentNumData{static_cast<int>(world.presents.Waiting(player.id).size())},
      .IsChangeDate = world.clock.Today() > player.lastLoginDay};
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the default position lies on the map
  for (const GridBlock& block : GridArea::FromId(player.areaId).value_or(*GridArea::At(kDefaultPosition)).Blocks()) {
    const std::string id = block.Id();
    // A block without an entry has nobody on it. Looking it up with find adds no entry to the
    // shared map.
    const auto present = world.playersOnBlock.find(id);
    response.Blocks.Add({id, world.blocks.IsComplete(id, player.id), world.blocks.LeadingInfluence(id),
                         present == world.playersOnBlock.end() ? 0 : present->second});
  }
  // Rows go out whatever their start and end say; no date is compared here, and an empty one is
  // sent as nil.
  for (const TableRow& row : world.masters.Table("tickers")) {
    response.Tickers.Add({row.Int("id"), row.Int("priority"), row.Text("text"), NilIfEmpty(row.Text("start")),
                          NilIfEmpty(row.Text("end"))});
  }
  return response;
}

// Ranks are positions in the list, so they hold only while Ranking returns the best player first.
// Players with equal points still get different ranks.
ResponseHomeDetailData HomeDetail(const Call& call, const RequestHomeDetailData& request) {
  const GridBlock block = NamedBlock(request.BlockId);
  ResponseHomeDetailData response{.Address = block.Address(),
                                  .Rankings = WireList<ResponseHomeDetailRankData>::Empty()};
  for (const Standing& standing : call.world.blocks.Ranking(block.Id())) {
    // Counting before the comparison makes the first standing rank 1. A player who is not in the
    // ranking keeps the default rank and points.
    ++response.TotalUserNum;
    if (standing.playerId == call.playerId) {
      response.MyRank = response.TotalUserNum;
      response.MyPoint = standing.points;
    }
    // The loop goes on after the list is full, because the total and the caller's rank need every
    // standing. With 25 standings and the caller in 14th place, the reply has 10 rankings, a total
    // of 25 and a rank of 14.
    if (response.Rankings.size() < kRankingLength) {
      response.Rankings.Add({standing.nickname, standing.points, standing.influence});
    }
  }
  // Battlefield::Complete takes its rewards from the same call, so what is shown here matches what
  // completion reports.
  for (const Reward& reward : call.world.BlockRewards(block))
    response.Rewards.Add({reward.type, reward.id, reward.count});
  return response;
}

ResponseNaviBlockData BlockAtPosition(const Call&, const RequestNaviBlockData& request) {
  return {.BlockId = BlockAt(request).Id()};
}

ResponseNaviBlockCenterData BlockCenter(const Call&, const RequestNaviBlockCenterData& request) {
  const Position center = NamedBlock(request.BlockId).Center();
  return {.Latitude = center.latitude, .Longitude = center.longitude};
}

// Describes the area around the position together with the eight areas that touch it, each as a
// list of its blocks.
ResponseNaviTerritoryData Territory(const Call& call, const RequestNaviTerritoryData& request) {
  const GridArea area = BlockAt(request).area;
  Blocks& blocks = call.world.blocks;
  // The offsets count whole areas, not blocks; negative ones go north and west.
  const auto at = [&](int south, int east) {
    ResponseNaviTerritoryBlockListData list;
    for (const GridBlock& block : area.Neighbour(south, east).Blocks()) {
      list.Blocks.Add({blocks.IsComplete(block.Id(), call.playerId), blocks.LeadingInfluence(block.Id())});
    }
    return list;
  };
  // The nine areas run from north to south and, within a row, from west to east, so the player's
  // own is the fifth.
  return {.AreaId = area.Id(),
          .CenterLatitude = area.Center().latitude,
          .CenterLongitude = area.Center().longitude,
          .Areas = ResponseNaviTerritoryAreasData{at(-1, -1), at(-1, 0), at(-1, 1), at(0, -1), at(0, 0), at(0, 1),
                                                  at(1, -1), at(1, 0), at(1, 1)}};
}

// Asks GridArea directly and not through BlockAt, which would refuse the request. A position off
// the map is a normal answer here: CanCapture is false, and the default position is there to fall
// back on.
ResponseNaviCheckCaptureData CheckCapture(const Call&, const RequestNaviCheckCaptureData& request) {
  return {.CanCapture = GridArea::At({request.Latitude, request.Longitude}).has_value(),
          .DefaultLatitude = kDefaultPosition.latitude,
          .DefaultLongitude = kDefaultPosition.longitude};
}

// Moves the player to the area around the position. The change is made to a local copy of the
// player, so it lasts only through Save; HomeTop then shows the new area.
ResponseNaviCaptureData Capture(const Call& call, const RequestNaviCaptureData& request) {
  const GridArea area = BlockAt(request).area;
  Player player = call.Self();
  player.areaId = area.Id();
  call.world.players.Save(player);
  return {.AreaId = area.Id(), .CenterLatitude = area.Center().latitude, .CenterLongitude = area.Center().longitude};
}

ResponseCreateMapData CreateMap(const Call& call, const RequestCreateMapData& request) {
  return {.Created = CreateTile(call.world.db, {request.Zoom, request.X, request.Y})};
}

// The port is the one that BattleServer stored in the world when it opened its listener. The
// loopback address leads there only for a client whose own loopback reaches this server.
ResponseBattleServerBlockConnectionData BlockConnection(const Call& call,
                                                        const RequestBattleServerBlockConnectionData& request) {
  return {.IpAddress = kLoopback, .Port = call.world.battlePort, .Address = NamedBlock(request.BlockId).Address()};
}

ResponseBattleServerMonsterConnectionData MonsterConnection(const Call& call,
                                                            const RequestBattleServerMonsterConnectionData& request) {
  const Monster monster = call.OwnMonster(request.MonsterId);
  // A monster in the box stands on no block, so there is no room to send the client to: only the
  // monster is filled in, and address, port and block keep their defaults.
  if (monster.InBox()) return {.Monster = ToRecord(monster)};
  return {.IpAddress = kLoopback,
          .Port = call.world.battlePort.load(),
          .BlockId = monster.blockId,
          .Monster = ToRecord(monster)};
}

}  // namespace

// None of these is Access::Once, so a repeated request runs its handler again. For Capture that
// means storing the same area a second time.
void AddPlaceEndpoints(WebApi& api) {
  api.Add("/home/top", Access::Player, HomeTop);
  api.Add("/home/detail", Access::Player, HomeDetail);
  api.Add("/navi/area", Access::Player, BlockAtPosition);
  api.Add("/navi/blockcenter", Access::Player, BlockCenter);
  api.Add("/navi/territory", Access::Player, Territory);
  api.Add("/navi/checkcapture", Access::Player, CheckCapture);
  api.Add("/navi/capture", Access::Player, Capture);
  api.Add("/map/create", Access::Player, CreateMap);
  api.Add("/battleserver/blockconnection", Access::Player, BlockConnection);
  api.Add("/battleserver/monsterconnection", Access::Player, MonsterConnection);
}

}  // namespace fk::server
