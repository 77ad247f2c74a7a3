/*
 * Drives a server through a client and checks what players own: presents, monsters, items, draws
 * and shop goods. Tests start from the fixture's logged-in player and compare each reply with the
 * login reply or with state read afterwards. EditSelf, InWorld and GiveMonster set up the state,
 * while the steps under test go through the endpoints. ExpectRefused pins the exact status of a
 * refusal, so the tests also fix which rule answers first where several are broken.
 */
#include "tests/server/server_fixture.h"

namespace fk::server {
namespace {

class Belongings : public ServerFixture {
 protected:
  std::vector<int> WaitingPresents() {
    std::vector<int> ids;
    for (const auto& present : client->Call<ResponsePresentListData>("/present/list").UnreceivedPresents) {
      ids.push_back(present.Id);
    }
    return ids;
  }

  // The request as a whole must succeed even when single presents in it cannot be received; each
  // of those reports its own state, in the order of the reply.
  std::vector<int> Receive(const std::vector<int>& ids) {
    const auto reply = client->Call<ResponsePresentReceiveData>("/present/receive", RequestPresentReceiveData{ids});
    EXPECT_EQ(reply.StatusCode, 0);
    std::vector<int> states;
    for (const auto& outcome : reply.ReceivedPresents) states.push_back(outcome.State);
    return states;
  }

  // Writes straight into the world without a request, and returns the id under which the present
  // can be received later.
  int SendPresent(Reward reward, int to) {
    return InWorld([&](World& world) { return world.presents.Send({to, Present::kPlain, reward}); });
  }

  WireList<ResponseMonsterData> Box() {
    return client->Call<ResponseMonsterListData>("/monster/list", RequestMonsterListData()).Monsters;
  }
};

TEST_F(Belongings, ANewPlayerCanEvolveAMonsterWithTheWelcomePresents) {
  EXPECT_THAT(Receive(WaitingPresents()), testing::Each(0));
  const int fox = login.Monsters[0].Id;
  // Refused for the level: the same request goes through below, once the fox has reached level 10.
  ExpectRefused(40003, "/monster/evol", RequestMonsterEvolData{fox, kBlazefox});

  RequestCombineMonsterData combine{fox};
  // The box is read anew because the login reply was made before the presents were received, and
  // the Gloomlets to combine are looked for among what is there now.
  for (const auto& monster : Box()) {
    if (monster.MonsterId == kGloomlet) combine.MaterialIds.Add(monster.Id);
  }
  const auto grown = client->Call<ResponseCombineMonsterData>("/combine/monster", combine).Combine->CombinedMonster;
  ASSERT_EQ(grown->Level, 10);
  // Level 10 alone is not enough. A species that the fox does not evolve into gets the same status
  // as a level that is too low.
  ExpectRefused(40003, "/monster/evol", RequestMonsterEvolData{fox, 1100013});

  const auto evolution = client->Call<ResponseMonsterEvolData>("/monster/evol", RequestMonsterEvolData{fox, kBlazefox});
  // Evolution keeps the monster's id and changes its species, and the level starts again at 1.
  EXPECT_EQ(evolution.EvolvedMonster->Id, fox);
  EXPECT_EQ(evolution.EvolvedMonster->MonsterId, kBlazefox);
  EXPECT_EQ(evolution.EvolvedMonster->Level, 1);
  // The shards are used up, and the reply still lists them with a count of 0 instead of leaving
  // them out.
  EXPECT_THAT(evolution.Items.Elements(), testing::Contains(testing::FieldsAre(kFireShard, 0)));
  // This Emberkit has the level it needs, so what it lacks is the shards that the fox has just
  // used.
  ExpectRefused(50001, "/monster/evol", RequestMonsterEvolData{GiveMonster(kEmberkit, 10), kBlazefox});
}

TEST_F(Belongings, CombiningAgreesWithTheMasterListThatTheClientPreviewsFrom) {
  const auto masters = client->Call<ResponseMasterListData>("/master/list");
  // Returns a copy of the row for a species and level. The row must exist, since the result of the
  // search is dereferenced unchecked.
  const auto row = [&](int species, int level) {
    return *std::ranges::find_if(masters.MstExps, [&](auto& exp) { return exp.Id == species && exp.Level == level; });
  };
  for (const bool isGreat : {false, true}) {
    SCOPED_TRACE(isGreat ? "a great success" : "a plain success");
    server->FixChances(isGreat, 1);
    // Coins and box size are noted before the three monsters are given. The base stays and the two
    // materials go, so the box ends one larger: 3 - 2 = 1.
    const int coins = Self().coins;
    const size_t monsters = Box().size();
    const RequestCombineMonsterData request{GiveMonster(kBlazefox),
                                            {GiveMonster(kEmberkit, 3), GiveMonster(kGloomlet, 2)}};
    const auto result = client->Call<ResponseCombineMonsterData>("/combine/monster", request).Combine.value();

    const ResponseMonsterData& base = result.CombinedMonster.value();
    EXPECT_EQ(result.IsCriticalSuccess, isGreat);
    // The Emberkit's share counts one and a half times, the Gloomlet's once: 60 * 3 * 1.5 = 270
    // and 60 * 2 = 120, so 390, or 780 for a great success. The new base brings no experience of
    // its own to the sum.
    EXPECT_EQ(base.Exp, (60 * 3 * 1.5 + 60 * 2) * (isGreat ? 2 : 1));
    // A row holds the total experience at which its level begins, so the total must lie from this
    // level's row up to, but not including, the next one's. There must be a next row, so the base
    // has to stay below the top level.
    EXPECT_LE(row(kBlazefox, base.Level).Exp, base.Exp);
    EXPECT_GT(row(kBlazefox, base.Level + 1).Exp, base.Exp);
    EXPECT_EQ(base.Hp, base.MaxHp);
    // The price is the sum of the materials' own rows. Neither the base nor a great success
    // changes it.
    EXPECT_EQ(result.Coin, coins - row(kEmberkit, 3).UseCoin - row(kGloomlet, 2).UseCoin);
    EXPECT_EQ(Box().size(), monsters + 1);
  }
}

// A combination refused for want of coins has rolled its dice, but its fixed chance goes to the next one that is paid.
TEST_F(Belongings, AFixedChanceIsTakenOnlyByACombinationThatIsCarriedOut) {
  server->FixChances(true, 1);
  const int base = GiveMonster(kBlazefox);
  const int coins = Self().coins;
  // The balance is emptied only for the refused attempt and put back afterwards, so that coins are
  // the one thing that differs between the two combinations.
  EditSelf([](Player& player) { player.coins = 0; });
  ExpectRefused(10003, "/combine/monster", RequestCombineMonsterData{base, {GiveMonster(kGloomlet, 2)}});
  EditSelf([&](Player& player) { player.coins = coins; });
  const RequestCombineMonsterData paid{base, {GiveMonster(kGloomlet, 2)}};
  EXPECT_TRUE(client->Call<ResponseCombineMonsterData>("/combine/monster", paid).Combine.value().IsCriticalSuccess);
}

TEST_F(Belongings, GuardsMonstersThatMayNotBeGivenUp) {
  RequestMonsterSellData all;
  // Offers every monster of the login reply, before any other is given to the player.
  for (const auto& monster : login.Monsters) all.MonsterIds.Add(monster.Id);
  ExpectRefused(40015, "/monster/sell", all);

  const int base = GiveMonster(kEmberkit), spare = GiveMonster(kGloomlet), favorite = GiveMonster(kGloomlet);
  // A block id is what makes a monster count as fielded. Level 10 keeps its level from being the
  // reason when its evolution is refused below.
  const int fielded = GiveMonster(kEmberkit, 10, [](Monster& monster) { monster.blockId = "5000-100-3"; });
  client->Call("/monster/favorite", RequestMonsterFavoriteData{favorite, 2});
  // Selling and combining share these rules: an empty list is a bad request, a repeated id gets
  // 40001, and a favorite or fielded monster gets 40002. One bad id refuses the whole list, so the
  // spare beside it must survive every case.
  const std::pair<std::vector<int>, int> cases[] = {
      {{}, 10001}, {{spare, spare}, 40001}, {{spare, favorite}, 40002}, {{spare, fielded}, 40002}};
  for (const auto& [ids, status] : cases) {
    ExpectRefused(status, "/monster/sell", RequestMonsterSellData{ids});
    ExpectRefused(status, "/combine/monster", RequestCombineMonsterData{base, ids});
  }
  ExpectRefused(40001, "/combine/monster", RequestCombineMonsterData{base, {base}});
  ExpectRefused(40002, "/monster/evol", RequestMonsterEvolData{fielded, kBlazefox});
  // An empty purse makes the combination unaffordable, and also makes the balance after the sale
  // equal to its proceeds.
  EditSelf([](Player& player) { player.coins = 0; });
  ExpectRefused(10003, "/combine/monster", RequestCombineMonsterData{base, {spare}});
  // The 180 coins are for both monsters together. That they can still be sold shows that no
  // refusal above has used them up.
  EXPECT_EQ(client->Call<ResponseMonsterSellData>("/monster/sell", RequestMonsterSellData{{spare, base}}).UserCoin,
            180);
}

TEST_F(Belongings, AnotherPlayerCanReadANicknameAndTouchNothing) {
  // Hurt on purpose: a whole monster would be refused the tonic for that reason, and the test is
  // about the owner.
  const int theirs = GiveMonster(kEmberkit, 10, [](Monster& monster) { monster.hp = 1; });
  client->Call("/monster/setnickname", RequestMonsterSetNicknameData{theirs, "Sparky"});
  // The same client now speaks for a second player, so every call below comes from someone who
  // does not own the first monster.
  const int mine = client->Login(server->CreateVeteran()).Monsters[0].Id;

  const RequestMonsterGetNicknameData ask{theirs};
  EXPECT_EQ(client->Call<ResponseMonsterGetNicknameData>("/monster/getnickname", ask).Nickname, "Sparky");
  ExpectRefused(40001, "/monster/setnickname", RequestMonsterSetNicknameData{theirs, "Mine"});
  ExpectRefused(40001, "/monster/favorite", RequestMonsterFavoriteData{theirs, 1});
  ExpectRefused(40001, "/monster/sell", RequestMonsterSellData{{theirs}});
  ExpectRefused(40001, "/monster/evol", RequestMonsterEvolData{theirs, kBlazefox});
  // Tried both ways round, since the material and the base each need an owner check.
  ExpectRefused(40001, "/combine/monster", RequestCombineMonsterData{mine, {theirs}});
  ExpectRefused(40001, "/combine/monster", RequestCombineMonsterData{theirs, {mine}});
  ExpectRefused(40001, "/item/use", RequestUseItemData{kTonic, theirs, 1});
  ExpectRefused(40001, "/battleserver/monsterconnection", RequestBattleServerMonsterConnectionData{theirs});
}

TEST_F(Belongings, RestAndItemsRestoreHitPoints) {
  const int hurt = GiveMonster(kEmberkit, 1, [](Monster& monster) { monster.hp = 10; });  // of 260, 2 seconds each
  // At 2 seconds a point, 41 seconds restore 20 whole points, and the odd second gives nothing.
  server->AdvanceClock(41);
  const auto use = client->Call<ResponseUseItemData>("/item/use", RequestUseItemData{kTonic, hurt, 1});
  EXPECT_EQ(use.Monster->Hp, 10 + 20 + 150);
  // 180 of 260 points leave 80 to recover, so 160 seconds. They count from the moment of use; the
  // odd second is not credited here either.
  EXPECT_EQ(use.Monster->RecoveryTime, use.ServerTime + 2 * 80);
  EXPECT_EQ(use.Item->Num, 4);

  // Zero, a negative count and one more than the 4 tonics left are all refused, with a different
  // status for use than for sale.
  for (const int count : {0, -1, 5}) {
    ExpectRefused(50004, "/item/use", RequestUseItemData{kTonic, hurt, count});
    ExpectRefused(50001, "/item/sell", RequestItemSellData{kTonic, count});
  }
  ExpectRefused(50004, "/item/use", RequestUseItemData{301, hurt, 1});
  // Exactly the 160 seconds that were due, so the monster is whole again and a tonic would do
  // nothing.
  server->AdvanceClock(160);
  ExpectRefused(50004, "/item/use", RequestUseItemData{kTonic, hurt, 1});
  // All 4 tonics are still there at 20 coins each, so the refused uses took none.
  EXPECT_EQ(client->Call<ResponseItemSellData>("/item/sell", RequestItemSellData{kTonic, 4}).SellCoin, 80);
}

// A client's estimate of the server's clock lags a little, so a due time of now would show it one short for a moment.
TEST_F(Belongings, AMonsterThatIsWholeAgainHasNoRecoveryDue) {
  // 250 + 150 would be 400, so the tonic is cut off at the maximum of 260.
  const int scratched = GiveMonster(kEmberkit, 1, [](Monster& monster) { monster.hp = 250; });
  const auto use = client->Call<ResponseUseItemData>("/item/use", RequestUseItemData{kTonic, scratched, 1});
  EXPECT_EQ(use.Monster->Hp, 260);
  EXPECT_EQ(use.Monster->RecoveryTime, 0);
}

TEST_F(Belongings, EachPresentGetsItsOwnState) {
  const int old = SendPresent({Reward::kItem, kTonic}, playerId);
  // Only the first present is sent before the clock moves, so it alone among those sent here is
  // too old. The later ones are sent afterwards and stay fresh.
  server->AdvanceClock(31 * kSecondsPerDay);
  EXPECT_THAT(WaitingPresents(), testing::IsEmpty());
  const int coins = SendPresent({Reward::kItem, 1, 70}, playerId);
  const int tooMany = SendPresent({Reward::kItem, kTonic, 999}, playerId);
  const int crowd = SendPresent({Reward::kMonster, kGloomlet, 48}, playerId);
  const int foreign = SendPresent({Reward::kItem, 1, 70}, playerId + 1);

  // In order: received, unknown id, another player's, already received, expired, too many of the
  // item, no room in the box. The second mention of the coins gets 3 because the first has taken
  // effect within the same request.
  EXPECT_THAT(Receive({coins, 9999, foreign, coins, old, tooMany, crowd}), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Self().coins, login.User->Coin + 70);
  // The two that failed for want of room stay waiting and can be received later.
  EXPECT_THAT(WaitingPresents(), testing::ElementsAre(tooMany, crowd));
  EXPECT_EQ(client->Call<ResponsePresentListData>("/present/list").ReceivedPresents[0].Id, coins);
}

TEST_F(Belongings, TheDailyDrawIsFreeOnceADay) {
  // Returns the coins left after the draw, so a free draw leaves the number unchanged.
  const auto draw = [&] { return client->Call<ResponseGachaDrawData>("/gacha/draw", RequestGachaDrawData{2, 1}).Coin; };
  const int coins = login.User->Coin;
  EXPECT_EQ(draw(), coins);
  EXPECT_EQ(draw(), coins - 1000);
  EXPECT_THAT(client->Call<ResponseGachaListData>("/gacha/list").UserGachaDrawTimeList.Elements(),
              testing::ElementsAre(testing::FieldsAre(2, 1, "2025-06-15 12:00:00")));
  // The clock stood at noon, so half a day brings it to midnight. The free draw returns with the
  // new date, not 24 hours after the last one.
  server->AdvanceClock(kSecondsPerDay / 2);
  EXPECT_EQ(draw(), coins - 1000);
}

TEST_F(Belongings, ADrawFillsTheBoxFromItsListAndMarksWhatIsNew) {
  std::set<int> listed, owned;
  for (const auto& prize :
       client->Call<ResponseGachaDetailData>("/gacha/detail", RequestGachaDetailData{1}).GachaDetailList) {
    listed.insert(prize.MonsterId);
  }
  const auto draw = client->Call<ResponseGachaDrawData>("/gacha/draw", RequestGachaDrawData{1, 10});
  EXPECT_EQ(draw.FreeColorStone, login.User->FreeColorStone - 50);
  for (const auto& result : draw.DrawResults) {
    EXPECT_TRUE(listed.contains(result.MonsterId));
    // The insertion succeeds only for the first of each species, so a repeat within the same ten
    // must not be marked as new.
    EXPECT_EQ(result.IsNew, owned.insert(result.MonsterId).second);
  }
  EXPECT_EQ(Box().size(), login.Monsters.size() + 10);

  ExpectRefused(10003, "/gacha/draw", RequestGachaDrawData{1, 10});
  ExpectRefused(10001, "/gacha/draw", RequestGachaDrawData{3, -1});
  ExpectRefused(10001, "/gacha/draw", RequestGachaDrawData{99, 1});
  // The ten monsters drawn above are still in the box, and ten more do not fit within 22.
  EditSelf([](Player& player) { player.monsterBox = 22; });
  ExpectRefused(61002, "/gacha/draw", RequestGachaDrawData{3, 10});
}

TEST_F(Belongings, ShopsSellWithinTheLimits) {
  const auto tonics = client->Call<ResponseItemShopListData>("/itemshop/list").ItemShopList[0];
  const auto bought = client->Call<ResponseItemShopBuyData>("/itemshop/buy", RequestItemShopBuyData{tonics.Id});
  EXPECT_EQ(bought.User->FreeColorStone, login.User->FreeColorStone - tonics.Price);
  // Five tonics are added to the five already held, and the reply gives the new total instead of
  // the number bought.
  EXPECT_THAT(bought.UserItems.Elements(), testing::ElementsAre(testing::FieldsAre(kTonic, 10)));
  const auto room = client->Call<ResponseBoxShopListData>("/boxshop/list").BoxShopList[0];
  EXPECT_EQ(client->Call<ResponseBoxShopBuyData>("/boxshop/buy", RequestBoxShopBuyData{room.Id}).MaxMonsterBox,
            login.User->MaxMonsterBox + room.Val);

  // At 300 places the box shop sells no more room.
  EditSelf([](Player& player) { player.itemBox = 16, player.monsterBox = 300; });
  ExpectRefused(51002, "/itemshop/buy", RequestItemShopBuyData{tonics.Id});
  ExpectRefused(52001, "/boxshop/buy", RequestBoxShopBuyData{room.Id});
  // 10 + 985 makes 995 tonics, and five more would be 1,000. The item box is still as small as
  // before, so 51001 comes ahead of 51002.
  InWorld([&](World& world) { world.items.Add(playerId, kTonic, 985); });
  ExpectRefused(51001, "/itemshop/buy", RequestItemShopBuyData{tonics.Id});
  // Both limits are still exceeded, so this shows that a lack of stones is reported before either.
  EditSelf([](Player& player) { player.stones = 0; });
  ExpectRefused(10003, "/itemshop/buy", RequestItemShopBuyData{tonics.Id});
}

}  // namespace
}  // namespace fk::server
