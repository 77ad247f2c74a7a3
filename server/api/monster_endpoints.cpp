// The monster box: marks, names, selling, combining and evolving.
#include <algorithm>

#include "net/records/feature/monster_growth.h"
#include "server/api/names.h"
#include "server/api/web_api.h"

namespace fk::server {
namespace {

// Lets players mark, name, sell and develop their monsters. Most handlers fetch a copy through
// OwnMonster or BoxedMonster, alter it and pass it to Save, without which the change is lost. Sell
// and Combine part with monsters through GiveUp, which removes them before the remaining checks
// are made, so a later refusal counts on the request's transaction to bring them back.
constexpr size_t kMostAtOnce = 10;
constexpr int kFavoriteMarks = 3;
constexpr int kMostLuck = 99;

// Takes monsters out of the box for good. Favourites and monsters on a field are safe from that.
std::vector<Monster> GiveUp(const Call& call, const WireList<int>& ids) {
  Require(!ids.empty() && ids.size() <= kMostAtOnce, Status::BadRequest, "Too few or too many monsters");
  std::vector<Monster> monsters;
  for (const int id : ids) {
    monsters.push_back(call.BoxedMonster(id));
    Require(monsters.back().favorite == 0, Status::MonsterUnavailable, "That monster is a favourite");
    // Removing inside the loop also catches an id given twice, as BoxedMonster no longer finds it
    // the second time. The copies kept in the list still tell the caller the species and level.
    call.world.monsters.Remove(id);
  }
  return monsters;
}

ResponseMonsterListData List(const Call& call, const RequestMonsterListData&) {
  return {.Monsters = call.MonsterRecords()};
}

ResponseMonsterFavoriteData SetFavorite(const Call& call, const RequestMonsterFavoriteData& request) {
  // Mark 0 is allowed because it clears the favourite, which GiveUp requires.
  Require(request.Favorite >= 0 && request.Favorite <= kFavoriteMarks, Status::BadRequest, "No such mark");
  Monster monster = call.OwnMonster(request.MonsterId);
  monster.favorite = request.Favorite;
  call.world.monsters.Save(monster);
  return {.Monster = ToRecord(monster)};
}

// Asked of any monster that is tapped on a field. One that is gone, or was never stored, simply has no nickname.
ResponseMonsterGetNicknameData GetNickname(const Call& call, const RequestMonsterGetNicknameData& request) {
  const auto monster = call.world.monsters.Find(request.MonsterId);
  return {.Nickname = monster ? monster->nickname : ""};
}

ResponseMonsterSetNicknameData SetNickname(const Call& call, const RequestMonsterSetNicknameData& request) {
  Monster monster = call.OwnMonster(request.MonsterId);
  // A shortest length of 0 lets a player clear the nickname. CheckedName also trims, so the reply
  // sends back the name as stored, not as asked for.
  monster.nickname = CheckedName(call.world.masters, request.Nickname.value_or(""), 0);
  call.world.monsters.Save(monster);
  return {.Nickname = monster.nickname};
}

ResponseMonsterSellData Sell(const Call& call, const RequestMonsterSellData& request) {
  int price = 0;
  for (const Monster& monster : GiveUp(call, request.MonsterIds)) price += monster.species->sellPrice;
  // Counted after the removal, so anything above 0 means that a monster is left. The coins are
  // added only once this has passed.
  Require(call.world.monsters.Count(call.playerId) > 0, Status::SellingAllMonsters, "One monster must stay");
  return {.SellCoin = price, .UserCoin = call.world.players.AddCoins(call.playerId, price)};
}

ResponseCombineMonsterData Combine(const Call& call, const RequestCombineMonsterData& request) {
  // The materials must go before the base is fetched: a base that is also listed as a material is
  // then no longer found, and the request is refused.
  const auto materials = GiveUp(call, request.MaterialIds);
  Monster base = call.BoxedMonster(request.BaseId);
  // Rolled once, so a critical success holds for all the materials together.
  const bool isCritical = call.world.dice.Chance(call.world.masters.General("combine_critical_percent"));
  for (const Monster& material : materials) {
    // Each material is paid for separately, at a price that depends on its own species and level.
    call.PayCoins(material.species->CombinePrice(material.Level()));
    // With a baseExp of 15 at level 3 the product is 45: a stranger gives 45, kin 67 (135 / 2,
    // rounded down), and kin with a critical success 135. Halving last is what keeps the one and a
    // half in whole numbers.
    const bool isKin = material.species->family == base.species->family;
    // One and a half times for kin, twice for a critical success, rounded down for each material.
    base.GainExp(material.species->baseExp * material.Level() * (isKin ? 3 : 2) * (isCritical ? 2 : 1) / 2);
    if (isKin) base.luck = std::min(base.luck + 1, kMostLuck);
  }
  call.world.monsters.Save(base);
  return {.Combine = ResponseCombineData{call.Self().coins, isCritical, ToRecord(base)}};
}

ResponseMonsterEvolData Evolve(const Call& call, const RequestMonsterEvolData& request) {
  Monster monster = call.BoxedMonster(request.BaseId);
  Require(std::ranges::count(monster.species->evolvesTo, request.EvolId) > 0, Status::CannotEvolve,
          "No such evolution");
  Require(monster.Level() == monster.species->maxLevel, Status::CannotEvolve, "Its level is too low");
  // This points into the masters, which must outlive the monster. From here on `species` is the
  // evolved one, so the loop below takes the items listed for the target.
  monster.species = &call.world.masters.species.at(request.EvolId);
  for (const auto& [item, count] : monster.species->evolutionItems) call.TakeItem(item, count);
  // Species and experience are both set before BaseStats is asked, so the monster starts with the
  // full health of its evolved state.
  monster.exp = 0;
  monster.hp = monster.BaseStats().hp;
  call.world.monsters.Save(monster);
  return {.Items = call.ItemRecords(), .EvolvedMonster = ToRecord(monster)};
}

}  // namespace

void AddMonsterEndpoints(WebApi& api) {
  api.Add("/monster/list", Access::Player, List);
  api.Add("/monster/favorite", Access::Player, SetFavorite);
  api.Add("/monster/getnickname", Access::Player, GetNickname);
  api.Add("/monster/setnickname", Access::Player, SetNickname);
  api.Add("/monster/sell", Access::Once, Sell);
  api.Add("/monster/evol", Access::Once, Evolve);
  api.Add("/combine/monster", Access::Once, Combine);
}

}  // namespace fk::server
