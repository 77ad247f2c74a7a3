/*
 * Runs a battle server on a temporary folder and plays against it through RoomClient connections.
 * A test puts players and monsters straight into the world, joins the room of one block, and then
 * compares the replies with what the world has stored. Time stands at noon until a test advances
 * the clock. Members also hear of later joins and of each other's actions, so a test that counts
 * records has to call Forget first.
 */
#include "server/battle/battle_server.h"
#include "tests/server/battle/room_client.h"
#include "tests/support/temp_folder.h"

namespace fk::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Client = std::unique_ptr<RoomClient>;

constexpr int kRed = 1, kBlue = 2;
constexpr int kEmberkit = 1100011, kSolarvix = 1100013, kSproutle = 1200011, kDripple = 1300011;
constexpr int kTonic = 101;
// The half day puts the clock at 12:00, as the UTC offset is 0.
constexpr double kNoon = 20'000.5 * kSecondsPerDay;

class RoomsTest : public testing::Test {
 protected:
  struct Account {
    int id;
    std::string sessionId;
  };

  RoomsTest() { Restart(); }
  // Clients are locals of the test body, so they have closed their connections before this runs.
  ~RoomsTest() override { reclink_finalize(); }

  // The server is built on the world, so it goes first and comes back last. The folder stays, and
  // a new world finds there what the old one stored.
  void Restart() {
    m_server.reset();
    m_world.emplace(
        ServerOptions{.dataDir = m_folder.Path(), .seed = 1, .clock = [] { return kNoon; }, .utcOffset = 0});
    m_server.emplace(*m_world);
    reclink_initialize({m_world->certificates.authority});
  }

  // Set-up and lookups run as transactions, because the running server works on the same world.
  // What comes back is a copy, which later changes do not reach.
  auto InWorld(auto work) {
    return m_world->Transact([&] { return work(*m_world); });
  }

  Account NewPlayer(int influence) {
    return InWorld([&](World& world) {
      // The counter gives each account a code of its own: code1, code2 and so on.
      Player player = world.players.Create("code" + std::to_string(++m_players));
      player.influence = influence;
      world.players.Save(player);
      return Account{player.id, world.players.OpenSession(player.id).id};
    });
  }

  // In its owner's box, or standing on a cell.
  uint32_t NewMonster(int ownerId, int species, std::optional<int> cell = {}, std::optional<int> hp = {}) {
    return InWorld([&](World& world) {
      Monster monster = world.monsters.Create(ownerId, species);
      // Cell 0 is a real cell, so the number alone cannot tell a monster on the field from one in
      // the box; the block id does.
      if (cell) monster.blockId = m_block.Id();
      monster.cell = cell.value_or(0);
      monster.hp = hp.value_or(monster.hp);
      world.monsters.Save(monster);
      return monster.id;
    });
  }

  Monster Stored(uint32_t id) {
    return InWorld([&](World& world) { return world.monsters.Find(id).value(); });
  }
  CellHolder Holder(CellId cell) {
    // A block with nothing stored yet reads as blank cells, held by nobody.
    return InWorld([&](World& world) { return world.blocks.Cells(m_block.Id()).value_or(BlockCells{})[cell]; });
  }
  size_t Presents(const Account& player) {
    return InWorld([&](World& world) { return world.presents.Waiting(player.id).size(); });
  }

  // Returns without waiting for the answer, so a test can also look at a refusal. The user id is
  // apart from the account, which lets a login claim to be somebody else. An empty address makes
  // an errand connection, which does not become a member.
  Client Knock(const Account& player, uint32_t userId, const std::string& address = "1 Main Street") {
    auto client = std::make_unique<RoomClient>(m_world->battlePort, player.sessionId, userId, m_block.Id());
    client->Send(RoomInRequest{.Address = address});
    return client;
  }

  Client Join(const Account& player) {
    Client client = Knock(player, player.id);
    // Holds the reply to the latest join, so a second player's join replaces the first one's.
    m_room = client->Hear<RoomInResponse>();
    return client;
  }

  static MonsterMoveResponse Move(const Client& client, uint32_t monster, CellId to) {
    // The route is a fixed one, which a test can look for in the reply.
    return client->Ask<MonsterMoveResponse>(MonsterMoveRequest{.Monsterid = monster, .Tocellid = to, .Routes = {3, 4}});
  }

  static NormalBtlResponse Attack(const Client& client, uint32_t attacker, uint32_t defender) {
    return client->Ask<NormalBtlResponse>(NormalBtlRequest{.Atkmonsterid = attacker, .Defmonsterid = defender});
  }

  TempFolder m_folder;
  std::optional<World> m_world;
  std::optional<BattleServer> m_server;
  GridBlock m_block = GridBlock::At(kDefaultPosition).value();
  RoomInResponse m_room;
  int m_players = 0;
};

// Ann joins first and so owns the room. When her connection closes, Bob becomes the owner, while
// her monster stays on the field.
TEST_F(RoomsTest, TwoPlayersSeeEachOtherAndOwnershipPassesOn) {
  const Account ann = NewPlayer(kRed), bob = NewPlayer(kBlue);
  Client first = Join(ann);
  const Client second = Join(bob);
  EXPECT_THAT(m_room.Users, SizeIs(2));
  EXPECT_EQ(m_room.Owneruserid, ann.id);
  EXPECT_THAT(first->Hear<RoomInResponse>().Users, SizeIs(2));

  const uint32_t monster = NewMonster(ann.id, kEmberkit);
  first->Send(MonsterPlacementRequest{.Monsterid = monster, .Cellid = 0});
  const auto placed = second->Hear<MonsterPlacementResponse>();
  EXPECT_EQ(placed.User.Influence, eInfluenceType::eRED);
  EXPECT_EQ(placed.User.Blockpoint, kPointsPerCell);
  EXPECT_EQ(placed.Monster.Monsterid, monster);

  first.reset();
  EXPECT_EQ(second->Hear<RoomOutResponse>().Owneruserid, bob.id);
  EXPECT_FALSE(Stored(monster).InBox());
  // As the owner, Bob may now open the computer's connection. While Ann owns the room, the same
  // attempt is refused, as the next test shows.
  EXPECT_TRUE(Knock(bob, kComputerUser)->Hear<RoomInResponse>().Common.Succeed);
}

TEST_F(RoomsTest, RefusesAForgedUserALapsedLoginAndAnotherPlayersMonster) {
  const Account ann = NewPlayer(kRed), bob = NewPlayer(kBlue);
  const uint32_t monster = NewMonster(ann.id, kEmberkit, 0);
  const Client owner = Join(ann), forger = Join(bob);
  owner->Forget();

  // Bob's session under Ann's id, Bob's session as the computer although Ann owns the room, and a
  // session that was never opened. The refusal has a payload type of its own, which Hear has to be
  // told.
  for (const auto& [login, userId] :
       {std::pair<Account, int>{bob, ann.id}, {bob, kComputerUser}, {{0, "guess"}, ann.id}}) {
    EXPECT_FALSE(Knock(login, userId)->Hear<RoomInResponse>(ePayLoadType::eUCAST_ROOM_IN).Common.Succeed) << userId;
  }
  // Under his own name Bob gets a proper answer with a failure status. Under a name that is not
  // his, the request itself does not succeed.
  EXPECT_EQ(Move(forger, monster, 1).Status, eMonsterMoveStatus::eMOVE_FAILURE);
  for (const uint32_t userId : {static_cast<uint32_t>(ann.id), kComputerUser}) {
    forger->userId = userId;
    EXPECT_FALSE(Move(forger, monster, 1).Common.Succeed);
    EXPECT_FALSE(forger->Ask<CombinedBtlResponse>(CombinedBtlRequest{.Initiatemonsterid = monster}).Common.Succeed);
  }
  // None of these refusals may reach the monster's owner.
  EXPECT_EQ(owner->Forget(), 0);

  // A new session for Ann ends the one that her connection still sends, so even a move of her own
  // monster is turned down and it stays on cell 0.
  InWorld([&](World& world) { world.players.OpenSession(ann.id); });
  EXPECT_FALSE(Move(owner, monster, 1).Common.Succeed);
  EXPECT_EQ(Stored(monster).cell, 0);
}

TEST_F(RoomsTest, EachFieldActionIsAnsweredOnceAndInTurnWhateverBecomesOfIt) {
  const Account ann = NewPlayer(kRed), bob = NewPlayer(kBlue);
  const uint32_t inBox = NewMonster(ann.id, kEmberkit);
  const Client asker = Join(ann), onlooker = Join(bob);
  asker->Forget();
  constexpr uint32_t kNoSuchMonster = 999'999;

  // Eight requests go out before a reply is read, so the replies show the order in which they were
  // handled. Six name a monster that does not exist, the seventh is a good placement, and the
  // eighth is sent in Bob's name.
  asker->Send(MonsterPlacementRequest{.Monsterid = kNoSuchMonster});
  asker->Send(MonsterComeHomeRequest{.Monsterid = kNoSuchMonster});
  asker->Send(MonsterMoveRequest{.Monsterid = kNoSuchMonster, .Tocellid = 1});
  asker->Send(NormalBtlRequest{.Atkmonsterid = kNoSuchMonster, .Defmonsterid = kNoSuchMonster});
  asker->Send(ItemUseRequest{.Monsterid = kNoSuchMonster, .Itemid = kTonic, .Num = 1});
  asker->Send(CombinedBtlRequest{.Initiatemonsterid = kNoSuchMonster});
  asker->Send(MonsterPlacementRequest{.Monsterid = inBox, .Cellid = 0});
  asker->userId = bob.id;
  asker->Send(MonsterMoveRequest{.Monsterid = inBox, .Tocellid = 1});

  // The refused user, as the asker's queue of pending requests looks it up; 0 for anything but a refusal.
  const auto refusedUser = [](const auto& reply) -> uint32_t {
    // A refusal is a request that was handled, with a status other than the enum's zero value. A
    // failed request or a zero status gives 0, which matches no player here.
    if (!reply.Common.Succeed || reply.Status == decltype(reply.Status){}) return 0;
    if constexpr (requires { reply.Initiateuserid; }) {
      return reply.Initiateuserid;
    } else if constexpr (requires { reply.User; }) {
      return reply.User.Userid;
    } else {
      return reply.Userid;
    }
  };
  const auto own = static_cast<uint32_t>(ann.id);
  EXPECT_EQ(refusedUser(asker->Hear<MonsterPlacementResponse>()), own);
  EXPECT_EQ(refusedUser(asker->Hear<MonsterComeHomeResponse>()), own);
  EXPECT_EQ(refusedUser(asker->Hear<MonsterMoveResponse>()), own);
  EXPECT_EQ(refusedUser(asker->Hear<NormalBtlResponse>()), own);
  EXPECT_EQ(refusedUser(asker->Hear<ItemUseResponse>()), own);
  EXPECT_EQ(refusedUser(asker->Hear<CombinedBtlResponse>()), own);
  EXPECT_EQ(asker->Hear<MonsterPlacementResponse>().Monster.Monsterid, inBox);
  EXPECT_FALSE(asker->Hear<MonsterMoveResponse>().Common.Succeed);
  EXPECT_EQ(asker->Forget(), 0);

  // The onlooker hears of the one placement that worked, and of none of the refusals.
  EXPECT_EQ(onlooker->Hear<MonsterPlacementResponse>().Monster.Monsterid, inBox);
  EXPECT_EQ(onlooker->Forget(), 0);
}

TEST_F(RoomsTest, ComputerAndErrandConnectionsAreNoMembersAndHearOnlyTheirOwnReplies) {
  const Account ann = NewPlayer(kRed), bob = NewPlayer(kRed);
  const uint32_t away = NewMonster(bob.id, kEmberkit, 62, 50);
  InWorld([&](World& world) { world.items.Add(bob.id, kTonic, 1); });
  const Client player = Join(ann);
  // Ann owns the room, so her login can open the computer's connection. Bob's errand has an empty
  // address.
  const Client computer = Knock(ann, kComputerUser), errand = Knock(bob, bob.id, "");
  // Three connections are open or opening, but Ann is the one user listed.
  EXPECT_THAT(computer->Hear<RoomInResponse>().Users, SizeIs(1));
  errand->Hear<RoomInResponse>();

  Move(computer, m_room.Monsters.back().Monsterid, 0);
  EXPECT_EQ(player->Hear<MonsterMoveResponse>().User.Influence, eInfluenceType::eBLACK);
  EXPECT_EQ(errand->Forget(), 0);

  const ItemUseRequest tonic{.Monsterid = away, .Itemid = kTonic, .Num = 1};
  // The single tonic takes the monster from 50 hp to 200 and leaves none, so using it again is
  // refused for lack of items.
  EXPECT_EQ(errand->Ask<ItemUseResponse>(tonic).Leftoversnum, 0);
  EXPECT_EQ(player->Hear<ItemUseResponse>().Monster.Hp, 200);
  EXPECT_EQ(errand->Ask<ItemUseResponse>(tonic).Status, eItemUseStatus::eITEM_USE_NOT_ENOUGH_POSSESS);
  errand->Ask<MonsterComeHomeResponse>(MonsterComeHomeRequest{.Monsterid = away});
  EXPECT_EQ(player->Hear<MonsterComeHomeResponse>().Monster.Monsterid, away);
  EXPECT_TRUE(Stored(away).InBox());
  EXPECT_EQ(computer->Forget(), 0);
}

TEST_F(RoomsTest, PlacementNeedsAFreeCellAWholeMonsterInTheBoxAndRoomInTheInfluence) {
  using enum eMonsterPlacementStatus;
  const Account ann = NewPlayer(kRed), ally = NewPlayer(kRed);
  const uint32_t fielded = NewMonster(ann.id, kEmberkit, 0), fresh = NewMonster(ann.id, kEmberkit);
  const Client client = Join(ann);
  // Even a refused placement is a handled request that names the asker, so both are checked here
  // for each case.
  const auto place = [&](uint32_t monster, CellId cell) {
    const auto reply =
        client->Ask<MonsterPlacementResponse>(MonsterPlacementRequest{.Monsterid = monster, .Cellid = cell});
    EXPECT_TRUE(reply.Common.Succeed);
    EXPECT_EQ(reply.User.Userid, ann.id);
    return reply.Status;
  };
  // In turn: a taken cell, a monster already on the field, another player's monster, and one with
  // 1 hp left.
  EXPECT_EQ(place(fresh, 0), ePLACEMENT_FAILURE);
  EXPECT_EQ(place(fielded, 62), ePLACEMENT_FAILURE);
  EXPECT_EQ(place(NewMonster(ally.id, kEmberkit), 62), ePLACEMENT_FAILURE);
  EXPECT_EQ(place(NewMonster(ann.id, kEmberkit, {}, 1), 62), ePLACEMENT_LACK_MONSTER_HP);
  // Ann's monster on cell 0 counts towards the limit, so the ally adds one fewer: a limit of 5
  // would fill cells 1 to 4. The last placement uses a free cell and an unhurt monster, which
  // leaves the limit as the reason for its refusal.
  for (int cell = 1; cell < m_world->masters.General("same_influence_field_monster"); ++cell) {
    NewMonster(ally.id, kEmberkit, cell);
  }
  EXPECT_EQ(place(fresh, 62), ePLACEMENT_UPPER_LIMIT);
}

TEST_F(RoomsTest, AMoveIsJudgedByItsTargetAndSurvivesARestart) {
  using enum eMonsterMoveStatus;
  const Account ann = NewPlayer(kRed);
  const uint32_t mover = NewMonster(ann.id, kEmberkit, 0), frail = NewMonster(ann.id, kDripple, 1, 1);
  const uint32_t giant = NewMonster(kComputerUser, kSolarvix, 2);
  const Client client = Join(ann);
  // The mover's own cell, an ally's cell and an enemy's cell each give a different status.
  EXPECT_EQ(Move(client, mover, 0).Status, eMOVE_FAILURE);
  EXPECT_EQ(Move(client, mover, 1).Status, eMOVE_EXIST_SAME_TEAM_MONSTER);
  EXPECT_EQ(Move(client, mover, 2).Status, eMOVE_EXIST_ENEMY);
  // An ally does not count as a defender.
  EXPECT_EQ(Attack(client, mover, frail).Status, eNormalBtlStatus::eBTL_NO_EXIST_DEFENDER);

  const auto lost = Attack(client, frail, giant);
  EXPECT_EQ(lost.Atkmonster.Hp, 0);
  // The reply still shows the loser on the cell where it fell, while the world already has it back
  // in its box. No further record announces the return.
  EXPECT_EQ(lost.Atkmonster.Cellid, 1);
  EXPECT_EQ(client->Forget(), 0);
  EXPECT_TRUE(Stored(frail).InBox());
  EXPECT_EQ(Move(client, frail, 8).Status, eMOVE_MONSTER_HP_0);

  // The cell refused above is free now that the frail monster has fallen.
  const auto moved = Move(client, mover, 1);
  EXPECT_EQ(moved.Status, eMOVE_SUCCESS);
  EXPECT_THAT(moved.Routes, ElementsAre(3, 4));

  Restart();
  // The new client closes at once; the test needs just the reply kept in m_room. The mover and the
  // giant are left on the field, the latter still hurt from the fight before the restart.
  Join(ann);
  ASSERT_THAT(m_room.Monsters, SizeIs(2));
  EXPECT_EQ(m_room.Monsters[0].Cellid, 1);
  EXPECT_EQ(m_room.Monsters[1].Hp, lost.Defmonster.Hp);
  EXPECT_EQ(m_room.Influenceuseridarray[1], ann.id);
}

TEST_F(RoomsTest, AnEnclosureTakesItsCellsOnlyWhenNoDefenderIsLeft) {
  const Account ann = NewPlayer(kRed);
  const uint32_t leader = NewMonster(ann.id, kEmberkit, 7), ally = NewMonster(ann.id, kDripple, 1);
  NewMonster(kComputerUser, kSolarvix, 8);
  const Client client = Join(ann);
  // Rows are seven cells apart, so the neighbours of cell 8 are 0 to 2, 7, 9 and 14 to 16. Cell 7
  // is left out at first, and the open ring is refused. The ally is listed twice, but must count
  // once: the reply has two attackers, the leader and the ally.
  CombinedBtlRequest ring{.Initiatemonsterid = leader,
                          .Atkmonsterids = {ally, ally},
                          .Atkcells = {0, 1, 2, 9, 16, 15, 14},
                          .Defcells = {8}};
  EXPECT_NE(client->Ask<CombinedBtlResponse>(ring).Status, eCombinedBtlStatus::eCOMBINED_BTL_SUCCESS);

  ring.Atkcells.push_back(7);
  const auto first = client->Ask<CombinedBtlResponse>(ring);
  ASSERT_THAT(first.Damagelist, SizeIs(1));
  EXPECT_EQ(first.Defmonsters.at(0).Hp, first.Defmonsters[0].Maxhp - first.Damagelist[0]);
  EXPECT_THAT(first.Atkmonsters, SizeIs(2));
  EXPECT_EQ(first.Atkcells, ring.Atkcells);
  // The defender has survived the first attack, so the cell does not change hands until the second
  // one brings it to 0 hp.
  EXPECT_EQ(Holder(8).influence, 0);

  EXPECT_EQ(client->Ask<CombinedBtlResponse>(ring).Defmonsters.at(0).Hp, 0);
  EXPECT_EQ(Holder(8), (CellHolder{kRed, ann.id}));
  EXPECT_GT(Stored(ally).exp, 0);
  // With the defender gone, a third attack finds nobody to fight.
  EXPECT_THAT(client->Ask<CombinedBtlResponse>(ring).Defmonsters, IsEmpty());
}

TEST_F(RoomsTest, ATreasureGoesOnceToWhoeverHoldsItsCell) {
  const Account ann = NewPlayer(kRed), bob = NewPlayer(kBlue);
  const uint32_t monster = NewMonster(ann.id, kEmberkit, 0);
  const Client holder = Join(ann), onlooker = Join(bob);
  m_world->clock.Advance(20);
  const TreasureInfo treasure = onlooker->Hear<TreasurePopResponse>().Treasures.at(0);
  const TreasureGetRequest get{.Cellid = treasure.Cellid};
  const auto isRefused = [&] {
    return onlooker->Ask<TreasureGetResponse>(get).Status == eTreasureGetStatus::eTREASURE_NOT_EXIST;
  };

  // Ann's monster takes the cell early, but holding it does not bring the treasure out before its
  // time.
  Move(holder, monster, treasure.Cellid);
  EXPECT_TRUE(isRefused()) << "before it has appeared";
  m_world->clock.Advance(treasure.Spawnduration);
  // Bob asks, yet the treasure goes to Ann, who holds the cell. His request gets no reply at once;
  // the result is heard after the clock has moved on by 1. Until then a second request is already
  // refused.
  onlooker->Send(get);
  EXPECT_EQ(onlooker->Forget(), 0);
  EXPECT_TRUE(isRefused()) << "a second time";

  m_world->clock.Advance(1);
  const auto taken = onlooker->Hear<TreasureGetResponse>();
  EXPECT_EQ(taken.Userid, ann.id);
  EXPECT_EQ(taken.Sequenceid, treasure.Sequenceid);
  EXPECT_EQ(Presents(ann), 1);
  EXPECT_EQ(Presents(bob), 0);
}

TEST_F(RoomsTest, StartersClearAFirstBlockWhichCompletesOnceAndPays) {
  const Account ann = NewPlayer(kRed);
  std::vector<uint32_t> team = {NewMonster(ann.id, kEmberkit, 0), NewMonster(ann.id, kSproutle, 1),
                                NewMonster(ann.id, kDripple, 2)};
  const Client client = Join(ann);
  // The one move that the result counts later on.
  Move(client, team[0], 3);
  // Wild monsters are still on the block, so this request gets no answer.
  client->Send(BlockCompleteRequest{});
  EXPECT_EQ(client->Forget(), 0);

  size_t attacks = 0, kills = 0;
  for (const MonsterInfo& wild : m_room.Monsters) {
    if (wild.Userid != kComputerUser) continue;
    // The condition does the work, with the team taking turns: attacks 0, 1, 2 and 3 go to members
    // 0, 1, 2 and 0. It stops once the defender's hp is 0.
    while (Attack(client, team[attacks++ % team.size()], wild.Monsterid).Defmonster.Hp > 0) {
    }
    ++kills;
  }
  EXPECT_EQ(kills, 3);
  // Three wild monsters in at most 12 attacks allows four for each on average.
  EXPECT_LE(attacks, 12);

  const auto completed = client->Ask<BlockCompleteResponse>(BlockCompleteRequest{});
  // The block is complete by now, so a second request stays unanswered and adds no presents.
  client->Send(BlockCompleteRequest{});
  EXPECT_EQ(client->Forget(), 0);
  EXPECT_EQ(Presents(ann), completed.Rewardinfo.size());

  const auto result = client->Ask<BattleScreenResultResponse>(BattleScreenResultRequest{});
  EXPECT_EQ(result.Movecnt, 1);
  EXPECT_EQ(result.Killcnt, kills);
  // A walk that goes on while the result is on its way to the player, who leaves, earns what the result said.
  EXPECT_TRUE(Move(client, team[0], 4).Common.Succeed);
  m_server->DropConnections();
  // The result listed 1 move and 3 kills, so the coins are one move's pay plus three kills' pay.
  // The later move to cell 4 adds nothing.
  EXPECT_EQ(InWorld([&](World& world) { return world.players.Find(ann.id)->coins; }),
            result.Coinpermove + kills * result.Coinperkill);
}

TEST_F(RoomsTest, TheRoomHearsOfNightfallAndOfMaintenance) {
  const Account ann = NewPlayer(kRed);
  NewMonster(kComputerUser, kEmberkit, 8);
  // Noon plus a quarter of a day is 18:00, so the player joins one second before it, while the
  // monster's attack is still raised. The next second brings it back to its original value, and
  // the room is told.
  m_world->clock.Advance(kSecondsPerDay / 4 - 1);
  const Client client = Join(ann);
  EXPECT_GT(m_room.Monsters.at(0).Atk, m_room.Monsters[0].Orgatk);
  m_world->clock.Advance(1);
  EXPECT_EQ(client->Hear<MonseterParameterResponse>().Monsters.at(0).Atk, m_room.Monsters[0].Orgatk);

  m_world->maintenance = true;
  client->Hear<DisconnectNotificationResponse>();
  // The connection still answers after the notice, and the reply carries the maintenance mark.
  EXPECT_TRUE(Move(client, 1, 1).Common.Maintenance);
}

}  // namespace
}  // namespace fk::server
