// The item box and the two shops.
#include "net/records/feature/shop.h"
#include "server/api/web_api.h"

namespace fk::server {
namespace {

// Uses, sells and buys items, and enlarges the monster and item boxes for colour stones. The
// handlers change the world first and then answer with the resulting amounts, so the client need
// not ask again. Several checks come after a payment or a grant; a refusal there throws and leaves
// it to the request's transaction to take the earlier steps back.
constexpr int kMonsterBoxOffer = 1;

ResponseItemListData List(const Call& call) { return {.Items = call.ItemRecords()}; }

// Items for a monster on a field go through its battle room.
ResponseUseItemData Use(const Call& call, const RequestUseItemData& request) {
  World& world = call.world;
  Monster monster = call.OwnMonster(request.TargetMonsterId);
  const auto item = world.masters.items.find(request.ItemId);
  // The test against end() has to stay first, as the later ones read the item. A monster at full
  // health is turned away, so that no item is wasted on it.
  const bool helps = item != world.masters.items.end() && item->second.type == Item::kRecovery && monster.InBox() &&
                     monster.hp < monster.BaseStats().hp;
  // Take runs only when `helps` holds, so an unsuitable item stays in the box.
  Require(helps && world.items.Take(call.playerId, request.ItemId, request.Num), Status::CannotUseItem,
          "That item cannot be used on that monster");
  // All the items work as one: three of value 50 heal by 150 in a single step.
  monster.Heal(item->second.value * request.Num);
  world.monsters.Save(monster);
  return {.Monster = ToRecord(monster),
          .Item = ResponseItemData{request.ItemId, world.items.Count(call.playerId, request.ItemId)}};
}

ResponseItemSellData Sell(const Call& call, const RequestItemSellData& request) {
  // The items go first, so trying to sell more than the player holds ends before any coins are
  // added.
  call.TakeItem(request.ItemId, request.Num);
  const int price = call.world.masters.items.at(request.ItemId).sellPrice * request.Num;
  return {.SellCoin = price, .UserCoin = call.world.players.AddCoins(call.playerId, price)};
}

ResponseItemShopListData ListItemOffers(const Call& call) {
  std::vector<ResponseItemShopListItemData> offers;
  for (const TableRow& row : call.world.masters.Table("item_offers")) {
    // Offer applies the same test when buying, so a listed offer can be bought until its period
    // ends.
    if (!call.IsCurrent(row)) continue;
    // The icon comes from the item itself. at() throws for an unknown item, so each current offer
    // must name one that exists.
    offers.push_back({row.Int("id"), row.Text("name"), row.Int("price"), row.Text("detail"),
                      call.world.masters.items.at(row.Int("item")).icon, NilIfEmpty(row.Text("start")),
                      NilIfEmpty(row.Text("end"))});
  }
  return {.ItemShopList = offers};
}

ResponseItemShopBuyData BuyItem(const Call& call, const RequestItemShopBuyData& request) {
  const TableRow& offer = call.Offer("item_offers", request.MstItemShopId);
  // The offer's price is for the whole lot: a row with count 5 and price 3 gives five items for 3
  // stones.
  const Reward goods{Reward::kItem, offer.Int("item"), offer.Int("count")};
  call.PayStones(offer.Int("price"));
  // Grant reports a full box or a reached limit as a result instead of throwing, so both have to
  // be tested here.
  const Granted granted = call.world.Grant(call.playerId, goods);
  Require(granted != Granted::OverItemLimit, Status::ItemLimitReached, "No more of that item can be held");
  Require(granted != Granted::BoxFull, Status::ItemBoxFull, "The item box is full");

  const Player player = call.Self();
  ResponseItemShopBuyData response{.User = ResponseItemShopBuyUserData{player.coins, 0, player.stones},
                                   .UserItems = WireList<ResponseItemUserItemData>::Empty()};
  response.BoughtItems.Add({goods.id, goods.count});
  // The reply carries the new total held, not just the number bought.
  if (const int held = call.world.items.Count(call.playerId, goods.id)) response.UserItems.Add({goods.id, held});
  return response;
}

ResponseBoxShopListData ListBoxOffers(const Call& call) {
  std::vector<ResponseBoxShopListItemData> offers;
  for (const TableRow& row : call.world.masters.Table("box_offers")) {
    if (!call.IsCurrent(row)) continue;
    offers.push_back({row.Int("id"), row.Text("name"), row.Text("detail"), row.Int("box"), row.Int("price"),
                      row.Int("places"), NilIfEmpty(row.Text("start")), NilIfEmpty(row.Text("end"))});
  }
  return {.BoxShopList = offers};
}

ResponseBoxShopBuyData BuyBox(const Call& call, const RequestBoxShopBuyData& request) {
  const TableRow& offer = call.Offer("box_offers", request.MstBoxShopId);
  call.PayStones(offer.Int("price"));
  // This copy must be taken after the payment. An earlier one would still hold the old number of
  // stones, and both Save and the reply use it.
  Player player = call.Self();
  const bool forMonsters = offer.Int("box") == kMonsterBoxOffer;
  // A reference into the copy, so that the sum below changes the very player that is saved.
  int& places = forMonsters ? player.monsterBox : player.itemBox;
  places += offer.Int("places");
  // Reaching the limit exactly is allowed: with a largest box of 100, a box of 90 can grow by 10
  // but not by 11.
  Require(places <= call.world.masters.General(forMonsters ? "largest_monster_box" : "largest_item_box"),
          Status::BoxAtLargest, "That box cannot grow so far");
  call.world.players.Save(player);
  return {.FreeColorStone = player.stones, .MaxMonsterBox = player.monsterBox, .MaxItemBox = player.itemBox};
}

}  // namespace

void AddItemEndpoints(WebApi& api) {
  api.Add("/item/list", Access::Player, List);
  api.Add("/item/use", Access::Once, Use);
  api.Add("/item/sell", Access::Once, Sell);
  api.Add("/itemshop/list", Access::Player, ListItemOffers);
  api.Add("/itemshop/buy", Access::Once, BuyItem);
  api.Add("/boxshop/list", Access::Player, ListBoxOffers);
  api.Add("/boxshop/buy", Access::Once, BuyBox);
}

}  // namespace fk::server
