/*
 * Drives the client's battle connections through refused certificates, unusable ports, lost links,
 * malformed records and maintenance. The tests use either the local server or a ScriptedServer,
 * which sends prepared records on a join and in reply to requests. They judge the outcome by the
 * dialog shown, the failures noted, the moves still pending and the connections that the server
 * saw closed. A failed key exchange is tried again, but a link lost after it ends the visit. An
 * errand for a monster on another block opens a connection of its own and leaves once it is
 * answered.
 */
#include "battle/client/battle_server_state.h"
#include "tests/battle/client/battle_test.h"
#include "tests/battle/client/scripted_server.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kConnectionError[] = "ホーム画面に戻ります";

class ConnectionTest : public BattleTest {
 protected:
  // The two lists need one entry for each cell of a block, since a join with a shorter one counts
  // as malformed. The client's clock starts from the Now given here.
  static RoomInResponse EmptyRoom() {
    return {{.Now = 1000, .Succeed = true}, std::vector<uint32_t>(kBlockCells), std::vector<uint32_t>(kBlockCells)};
  }
  // The join records go out when a client joins. A request takes the next entry queued for its
  // type, and an entry may hold several records or none, which leaves the request unanswered. The
  // server uses the world's own certificates, so the client accepts it.
  ScriptedServer Script(ScriptedServer::Records join,
                        std::map<ePayLoadType, std::deque<ScriptedServer::Records>> answers = {}) {
    return {m_server.GetWorld(), m_server.GetWorld().certificates, std::move(join), std::move(answers)};
  }
  void AwaitDialog() {
    RunUntil([] { return !Dialog().empty(); });
  }
  // One of the player's monsters, moved to a block that the player is not on.
  uint32_t AwayMonster() {
    server::World& world = m_server.GetWorld();
    return world.Transact([&] {
      server::Monster monster = world.monsters.OwnedBy(UserModel::GetModel()->Self()->Id).at(0);
      monster.blockId = m_blocks[1].Id();
      world.monsters.Save(monster);
      return static_cast<uint32_t>(monster.id);
    });
  }
};

TEST_F(ConnectionTest, AServerWithAnotherCertificateIsTriedFourTimesAndThenGivenUp) {
  m_play.AllowError("KEY_EXCHANGE_RESPONSE_ERROR");
  const TempFolder stranger;
  // These certificates come from another folder than the world's, so the key exchange fails on the
  // first try and on the three that follow, which makes the four closed connections.
  ScriptedServer impostor(m_server.GetWorld(), server::Certificates::LoadOrCreate(stranger.Path()),
                          {Wire(EmptyRoom())});
  Connect();
  AwaitDialog();
  EXPECT_EQ(Dialog(), kConnectionError);
  EXPECT_FALSE(m_room);
  impostor.Drop();
  EXPECT_EQ(impostor.ClosedCount(), 4);
}

// The port that the web API names, given the one that the server listens on.
struct UnusablePort {
  const char* name;
  int (*port)(int listening);
};

class UnusablePortTest : public ConnectionTest, public testing::WithParamInterface<UnusablePort> {};

// Cut to 16 bits, the two shifted ports equal the real one: with a server listening on 5000,
// -60536 and 70536 both wrap to 5000. A client that narrowed the number unchecked would join
// there, and m_room would be set.
TEST_P(UnusablePortTest, EndsInTheConnectionErrorAndDoesNotWrapAroundToTheServer) {
  m_play.AllowError("CONNECT_ERROR");
  server::World& world = m_server.GetWorld();
  world.battlePort = GetParam().port(world.battlePort);
  Connect();
  AwaitDialog();
  EXPECT_EQ(Dialog(), kConnectionError);
  EXPECT_FALSE(m_room);
}

INSTANTIATE_TEST_SUITE_P(Ports, UnusablePortTest,
                         testing::Values(UnusablePort{"Zero", [](int) { return 0; }},
                                         UnusablePort{"Negative", [](int listening) { return listening - 0x10000; }},
                                         UnusablePort{"Overflowing",
                                                      [](int listening) { return listening + 0x10000; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionTest, AKeyExchangeThatCannotStartIsAConnectionErrorAndEveryTryIsClosed) {
  m_play.AllowError("KEY_EXCHANGE_REQUEST_ERROR");
  ScriptedServer server = Script({Wire(EmptyRoom())});
  // An empty host reaches this machine, but leaves no name to check the server's certificate against.
  const auto connection = std::make_shared<BattleServerConnection>(m_blocks[0].Id(), UserModel::GetModel()->Self()->Id);
  bool isConnected = false;
  connection->Configure("", m_server.GetWorld().battlePort, 5000, "", 3);
  connection->Connect(Unowned([&] { isConnected = true; }));
  AwaitDialog();
  EXPECT_EQ(Dialog(), kConnectionError);
  EXPECT_FALSE(isConnected);
  // The link itself saw nothing wrong, so only the client can have closed the handles that it replaced.
  RunUntil([&] { return server.ClosedCount() == 4; });
}

TEST_F(ConnectionTest, ALossAfterTheKeyExchangeFailsWhatIsPendingAndIsNotRetried) {
  ScriptedServer silent = Script({Wire(EmptyRoom())});
  Join();
  int removals = 0;
  Global<FieldHooks>().RemoveAllMonsters = Unowned([&] { ++removals; });
  const MonsterInfo own{.Userid = static_cast<uint32_t>(UserModel::GetModel()->Self()->Id), .Monsterid = 5};
  // Four requests are left without an answer, and two of them report: this move and the combined
  // battle, each with status 1 and no request, hence -1. The attack and the second move belong to
  // lifetimes that have ended by the time the link is lost, so their callbacks stay silent.
  BattleServerMgr::RequestMove(Actor(own), {0, 0, 1, 1}, true, NoteFailure());
  BattleServerMgr::RequestCombinedBattle(Actor(own), {}, NoteFailure());
  {
    const Lifetime pooledSince;
    BattleServerMgr::RequestNormalAttack({Actor(own).info, {}, pooledSince}, 6, NoteFailure());
  }
  // Sent, and then the view went back to its pool and was rented for another monster.
  MonsterInfo gone = own;
  gone.Monsterid = 7;
  Lifetime reusedView;
  BattleServerMgr::RequestMove({Actor(gone).info, {}, reusedView}, {0, 0, 2, 2}, true, NoteFailure());
  reusedView.Renew();
  Settle();
  EXPECT_TRUE(BattleServerMgr::IsMovePending(own));
  // A pending move is kept by its monster and not by the view, so renewing the lifetime silences
  // the callback but does not free the monster.
  EXPECT_TRUE(BattleServerMgr::IsMovePending(gone));
  EXPECT_EQ(BattleServerMgr::Now(), 1000);

  silent.Drop();
  AwaitDialog();
  // The hook counts into a local variable, so it must be gone before the test returns.
  Global<FieldHooks>().RemoveAllMonsters = {};
  EXPECT_EQ(Dialog(), kConnectionError);
  EXPECT_THAT(m_failures, ElementsAre(-1, -1));
  EXPECT_GT(removals, 0);
  EXPECT_FALSE(BattleServerMgr::IsMovePending(own));
  // A retry would have left a second connection to drop, so the count of 1 shows that none was
  // made.
  silent.Drop();
  EXPECT_EQ(silent.ClosedCount(), 1);
}

TEST_F(ConnectionTest, MalformedRecordsAreDroppedAndTheRestStillArrive) {
  m_play.AllowError("malformed record");
  // Cells run from 0 to kBlockCells - 1, so this target is one past the last.
  const MonsterMoveResponse offTheBlock{{.Succeed = true}, {1}, 1, kBlockCells};
  const MonsterMoveResponse sound{{.Succeed = true}, {1}, 2};
  ScriptedServer server = Script(
      {Wire(EmptyRoom()), {10, "\xff"}, Wire(offTheBlock), {2, "\xff"}, {25, ""}, Wire(sound), Wire(EmptyRoom())});
  Connect();
  const auto moves = Record(BattleServerMgr::field()->resp.onMove);
  const auto joins = Record(BattleServerMgr::field()->resp.onOtherUserJoin);
  Settle();
  // The first room is the player's own join and the last is heard as another user's, which shows
  // that reading goes on to the end of the records.
  ASSERT_THAT(*moves, SizeIs(1));
  EXPECT_EQ(moves->front().rawData.Monsterid, 2);
  EXPECT_THAT(*joins, SizeIs(1));
  EXPECT_THAT(Dialog(), IsEmpty());
}

TEST_F(ConnectionTest, AMalformedAnswerFailsTheMoveThatItAnswersAndTheMonsterCanMoveAgain) {
  m_play.AllowError("malformed record");
  const auto self = static_cast<uint32_t>(UserModel::GetModel()->Self()->Id);
  constexpr uint32_t kSomebody = 77, kMonster = 5;
  const auto move = [](uint32_t userId, CellId to) {
    return Wire(MonsterMoveResponse{{.Succeed = true}, {userId}, kMonster, to});
  };
  // Somebody else's broadcast and one that names nobody come first, and settle nothing of the player's.
  ScriptedServer server =
      Script({Wire(EmptyRoom())},
             {{ePayLoadType::eREQ_MONSTER_MOVE,
               {{move(kSomebody, kBlockCells), {10, "\xff"}, move(self, kBlockCells)}, {move(self, 1)}}}});
  Join();
  const auto moves = Record(BattleServerMgr::field()->resp.onMove);
  const MonsterInfo own{.Userid = self, .Monsterid = kMonster};

  // The first entry answers with three records. One belongs to another user and one cannot be
  // read, so neither settles the move; the third names the player, and its bad target cell fails
  // the move. No request comes with that failure, so the noted status is negative.
  BattleServerMgr::RequestMove(Actor(own), {0, 0, 1, 1}, true, NoteFailure());
  Settle();
  EXPECT_FALSE(BattleServerMgr::IsMovePending(own));
  EXPECT_THAT(m_failures, ElementsAre(-static_cast<int>(eMonsterMoveStatus::eMOVE_FAILURE)));
  EXPECT_THAT(*moves, IsEmpty());

  BattleServerMgr::RequestMove(Actor(own), {0, 0, 1, 1}, true, NoteFailure());
  Settle();
  EXPECT_FALSE(BattleServerMgr::IsMovePending(own));
  EXPECT_THAT(*moves, SizeIs(1));
  EXPECT_THAT(m_failures, SizeIs(1));
  EXPECT_THAT(Dialog(), IsEmpty());
}

// A wild monster's move is answered on the connection of the user that the wild monsters belong to, while the field's
// connection brings the broadcast that the monster walks, and the one can come long before the other. Until the move
// is walked or refused the monster is on its way, or a route drawn meanwhile would be walked by the older move.
TEST_F(ConnectionTest, AWildMonstersMoveIsPendingUntilTheFieldBringsItOrItIsRefused) {
  constexpr uint32_t kWildUser = 2'000'000'000, kMonster = 9;
  const auto move = [](eMonsterMoveStatus status) {
    return Wire(MonsterMoveResponse{
        .Common = {.Succeed = true}, .User = {kWildUser}, .Monsterid = kMonster, .Tocellid = 1, .Status = status});
  };
  // The three move requests below take the three entries in turn: an answer, silence, and then the
  // second move's late answer followed by the refusal of the third.
  const auto moved = move({}), refused = move(eMonsterMoveStatus::eMOVE_EXIST_ENEMY);
  // This server answers only the asker, so a treasure request is how the field's connection gets the broadcast.
  ScriptedServer server =
      Script({Wire(EmptyRoom())}, {{ePayLoadType::eREQ_MONSTER_MOVE, {{moved}, {}, {moved, refused}}},
                                   {ePayLoadType::eREQ_TREASURE_GET, {{moved}}}});
  Join();
  const auto walked = Record(BattleServerMgr::field()->resp.onMove);
  const auto bringBroadcast = [&] {
    BattleServerMgr::field()->req.RequestGetTreasure(0);
    Settle();
  };
  const MonsterInfo wild{.Userid = kWildUser, .Monsterid = kMonster};

  // Asked for while the wild monsters' connection is still joining, answered on it, and not yet on the field.
  BattleServerMgr::RequestMove(Actor(wild), {0, 0, 1, 1}, true, NoteFailure());
  EXPECT_TRUE(BattleServerMgr::IsMovePending(wild));
  Settle();
  ASSERT_THAT(*walked, IsEmpty());
  EXPECT_TRUE(BattleServerMgr::IsMovePending(wild));
  bringBroadcast();
  EXPECT_THAT(*walked, SizeIs(1));
  EXPECT_FALSE(BattleServerMgr::IsMovePending(wild));

  // The field first: walked, and so free to go on although its answer has not come.
  BattleServerMgr::RequestMove(Actor(wild), {0, 0, 1, 1}, true, NoteFailure());
  bringBroadcast();
  EXPECT_FALSE(BattleServerMgr::IsMovePending(wild));

  // Its answer comes before that of the next move, which is refused.
  BattleServerMgr::RequestMove(Actor(wild), {0, 0, 1, 1}, true, NoteFailure());
  EXPECT_TRUE(BattleServerMgr::IsMovePending(wild));
  // The late answer belongs to the second move and must not settle the third. The refusal after it
  // does, and is noted as a positive status because its request came with it.
  Settle();
  EXPECT_FALSE(BattleServerMgr::IsMovePending(wild));
  EXPECT_THAT(m_failures, ElementsAre(static_cast<int>(eMonsterMoveStatus::eMOVE_EXIST_ENEMY)));
  EXPECT_THAT(Dialog(), IsEmpty());
}

TEST_F(ConnectionTest, ItsOwnMalformedJoinEndsTheVisit) {
  m_play.AllowError("malformed record");
  RoomInResponse room = EmptyRoom();
  // One cell short, the player's own join cannot be used. A malformed record later in a visit is
  // merely dropped, but without a room there is no visit to go on with.
  room.Influenceidarray.pop_back();
  ScriptedServer server = Script({Wire(room)});
  Connect();
  AwaitDialog();
  EXPECT_FALSE(m_room);
}

TEST_F(ConnectionTest, AReplyThatDidNotSucceedEndsTheVisit) {
  Join();
  server::World& world = m_server.GetWorld();
  // With the session closed on the server, the next request is answered without success, though
  // the link itself is intact.
  world.Transact([&] { world.players.CloseSession(UserModel::GetModel()->Self()->Id); });
  BattleServerMgr::field()->req.RequestGetTreasure(0);
  AwaitDialog();
  EXPECT_EQ(Dialog(), kConnectionError);
}

TEST_F(ConnectionTest, TheServersNoticeOfLeavingShowsMaintenanceWithoutTheFlag) {
  // The notice leaves Maintenance unset, so the dialog must follow from the kind of record alone.
  ScriptedServer server =
      Script({Wire(EmptyRoom()), Wire(DisconnectNotificationResponse{{.Now = 1000, .Succeed = true}})});
  Join();
  AwaitDialog();
  EXPECT_THAT(Dialog(), HasSubstr("maintenance"));
  EXPECT_FALSE(BattleServerMgr::field()->IsAlive());
}

TEST_F(ConnectionTest, MaintenanceClosesTheField) {
  Join();
  // The mode is set after the join, so the client hears of it with the answer to its next request.
  m_server.SetMaintenance(true);
  BattleServerMgr::field()->req.RequestFieldResult();
  AwaitDialog();
  EXPECT_THAT(Dialog(), HasSubstr("maintenance"));
  EXPECT_FALSE(BattleServerMgr::field()->IsAlive());
}

TEST_F(ConnectionTest, ALookupThatAnswersAfterTheFieldWasLeftIsIgnored) {
  Connect();
  // The test leaves in two ways before the lookup answers: here by dropping the field, and further
  // down by resetting only the playing block. The late answer must open no room and no dialog in
  // either case.
  BattleServerMgr::DisconnectField();
  Settle();
  Connect();
  UserModel::GetModel()->ResetPlayingBlockId();
  Settle();
  EXPECT_FALSE(m_room);
  EXPECT_THAT(Dialog(), IsEmpty());
}

TEST_F(ConnectionTest, AnErrandWaitsForItsOwnAnswerWhateverElseItHearsAndThenLeaves) {
  const auto self = static_cast<uint32_t>(UserModel::GetModel()->Self()->Id);
  const uint32_t monsterId = AwayMonster();
  const auto comeHome = [](uint32_t userId, uint32_t monster, eMonsterComeHomeStatus status) {
    return Wire(MonsterComeHomeResponse{{.Succeed = true}, {userId}, {.Userid = userId, .Monsterid = monster}, status});
  };
  constexpr uint32_t kSomebody = 77, kTheirs = 78;
  using enum eMonsterComeHomeStatus;
  // Only the last record carries both the player's id and this monster's. Somebody else's failure
  // must not reach the callback, and the player's success with another monster must not end the
  // errand early.
  ScriptedServer elsewhere =
      Script({Wire(EmptyRoom()), comeHome(kSomebody, kTheirs, eCOMEHOME_SUCCESS)},
             {{ePayLoadType::eREQ_MONSTER_COMEHOME,
               {{comeHome(kSomebody, kTheirs, eCOMEHOME_FAILURE), comeHome(self, kTheirs, eCOMEHOME_SUCCESS),
                 comeHome(self, monsterId, eCOMEHOME_SUCCESS)}}}});

  int failures = 0;
  BattleServerMgr::RequestComeHome(MonsterInfo{.Monsterid = monsterId},
                                   Bind(&m_lifetime, [&](const ComeHomeResponse*) { ++failures; }));
  RunUntil([&] { return elsewhere.ClosedCount() == 1; });
  Settle();
  EXPECT_EQ(failures, 0);
  EXPECT_THAT(Global<BattleServerState>().msg, IsEmpty());
  EXPECT_THAT(Dialog(), IsEmpty());
}

TEST_F(ConnectionTest, AnErrandTurnedAwayByMaintenanceLeavesAtOnce) {
  // This reply has no cell lists; the maintenance flag is enough to end the errand, and the
  // failure callback is not called.
  ScriptedServer closing = Script({Wire(RoomInResponse{{.Now = 1000, .Maintenance = true, .Succeed = true}})});
  BattleServerMgr::RequestUseItem(static_cast<int>(AwayMonster()), 1, 1, NoteFailure());
  AwaitDialog();
  EXPECT_THAT(Dialog(), HasSubstr("maintenance"));
  RunUntil([&] { return closing.ClosedCount() == 1; });
  EXPECT_THAT(Global<BattleServerState>().msg, IsEmpty());
  EXPECT_THAT(m_failures, IsEmpty());
}

}  // namespace
}  // namespace fk
