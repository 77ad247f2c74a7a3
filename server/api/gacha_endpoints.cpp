// The gachas.
#include <algorithm>

#include "net/records/feature/gacha.h"
#include "server/api/web_api.h"

namespace fk::server {
namespace {

// Shows which gachas are current and what they can give, and carries out draws. Detail and Draw
// both take their prizes from Prizes(), so the weights a player sees are the ones drawn with. Draw
// notes its time in last_draws, from which IsFreeNow decides whether a later draw costs anything
// and List tells the client when each was made.
constexpr int kPricedInCoins = 1;

struct Prize {
  int species = 0;
  int weight = 0;
};

std::vector<Prize> Prizes(const Call& call, const TableRow& gacha) {
  std::vector<Prize> prizes;
  for (const TableRow& row : call.world.masters.Table("gacha_prizes")) {
    // The gacha's "prizes" text names a column of gacha_prizes, so one table can hold the weights
    // of several gachas. A weight of 0 leaves the monster out.
    if (const int weight = row.Int(gacha.Text("prizes"))) prizes.push_back({row.Int("monster"), weight});
  }
  return prizes;
}

ResponseGachaListData List(const Call& call) {
  World& world = call.world;
  std::vector<ResponseGachaListInfoData> gachas;
  for (const TableRow& row : world.masters.Table("gachas")) {
    if (!call.IsCurrent(row)) continue;
    gachas.push_back({row.Int("id"), row.Text("name"), ListText(row.Ints("featured")), row.Int("currency"),
                      row.Int("price"), row.Int("banner"), ListText(row.Ints("draws")),
                      ListText(row.Ints("free_draws")), NilIfEmpty(row.Text("start")), NilIfEmpty(row.Text("end"))});
  }
  std::vector<ResponseGachaListUserGachaDrawTimeData> draws;
  for (const auto& row : world.db.Query("SELECT gacha, count, time FROM last_draws WHERE player = ?", call.playerId)) {
    draws.push_back({row.Int(0), row.Int(1), world.clock.Format(row.Long(2))});
  }
  return {.GachaList = gachas, .UserGachaDrawTimeList = draws};
}

ResponseGachaDetailData Detail(const Call& call, const RequestGachaDetailData& request) {
  ResponseGachaDetailData response;
  for (const Prize& prize : Prizes(call, call.Offer("gachas", request.GachaId))) {
    response.GachaDetailList.Add({prize.species, prize.weight});
  }
  return response;
}

bool IsFreeNow(const Call& call, const TableRow& gacha, int count) {
  // Being free depends on the number of draws: with "free_draws" of only 1, a draw of 10 has its
  // price every time.
  if (std::ranges::count(gacha.Ints("free_draws"), count) == 0) return false;
  const auto last = call.world.db.First("SELECT time FROM last_draws WHERE player = ? AND gacha = ? AND count = ?",
                                        call.playerId, gacha.Int("id"), count);
  // Days are compared, not hours, so a draw late yesterday does not stop a free one early today.
  return !last || call.world.clock.Day(last->Long(0)) < call.world.clock.Today();
}

ResponseGachaDrawData Draw(const Call& call, const RequestGachaDrawData& request) {
  World& world = call.world;
  const TableRow& gacha = call.Offer("gachas", request.GachaId);
  Require(std::ranges::count(gacha.Ints("draws"), request.Count) > 0, Status::BadRequest, "No such number of draws");
  // The whole batch must fit before anything is paid. With 95 monsters and 100 places, 5 draws
  // pass and 10 are refused.
  Require(world.monsters.Count(call.playerId) + request.Count <= call.Self().monsterBox, Status::MonsterBoxFull,
          "The monster box is full");
  // This must be settled before last_draws is written below, or the draw would find its own row
  // and never be free. The price is for one draw: at 5 each, 10 draws cost 50.
  const int price = IsFreeNow(call, gacha, request.Count) ? 0 : gacha.Int("price") * request.Count;
  gacha.Int("currency") == kPricedInCoins ? call.PayCoins(price) : call.PayStones(price);
  // The primary key covers player, gacha and count, so this overwrites the previous time and keeps
  // one row for each combination.
  world.db.Execute("REPLACE INTO last_draws VALUES (?, ?, ?, ?)", call.playerId, request.GachaId, request.Count,
                   world.clock.Now());

  // Read after the payment, so that the reply shows what is left.
  const Player player = call.Self();
  ResponseGachaDrawData response{.Coin = player.coins, .FreeColorStone = player.stones};
  const auto prizes = Prizes(call, gacha);
  for (int draw = 0; draw < request.Count; ++draw) {
    const int species = world.dice.Weighted(prizes).species;
    // Asked before Create, since afterwards the species would count as owned. A species drawn
    // twice in one batch is thus new only the first time.
    response.DrawResults.Add({species, !world.monsters.HasEverOwned(call.playerId, species)});
    world.monsters.Create(call.playerId, species);
  }
  return response;
}

}  // namespace

void AddGachaEndpoints(WebApi& api, World& world) {
  // Rows from earlier runs are kept, so a restart does not hand out a second free draw on the same
  // day.
  world.db.Script(R"(
    CREATE TABLE IF NOT EXISTS last_draws (player INT, gacha INT, count INT, time INT, PRIMARY KEY (player, gacha, count)))");
  api.Add("/gacha/list", Access::Player, List);
  api.Add("/gacha/detail", Access::Player, Detail);
  api.Add("/gacha/draw", Access::Once, Draw);
}

}  // namespace fk::server
