/*
 * Sends the client's battle requests to a server whose stored world the test can read and edit,
 * then compares callbacks, field events, client models and that world. A typical test writes its
 * monsters with Put, opens the room, issues requests through BattleServerMgr and calls Settle
 * before it asserts. Callbacks capture local variables by reference, so Settle has to run while
 * those still exist. The two RequestQueue tests need no server: they hand made-up replies straight
 * to a MoveRequestQueue.
 */
#include "battle/client/battle_server_state.h"
#include "battle/client/battle_server_struct_extention.h"
#include "tests/battle/client/battle_test.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RequestsTest : public BattleTest {
 protected:
  static constexpr int kTonic = 101;

  // One of the player's monsters, which the client has listed.
  server::Monster Owned(size_t index) {
    // Gives back a copy, so changing it does nothing to the world until it is saved. An index past
    // the player's monsters throws from at().
    return m_world.Transact([&] { return m_world.monsters.OwnedBy(UserModel::GetModel()->Self()->Id).at(index); });
  }
  MonsterModelInfoPtr Model(size_t index) { return MonsterModel::GetModel()->GetMonsterInfo(Owned(index).id); }

  void Put(size_t index, const std::string& blockId, int hp) {
    server::Monster monster = Owned(index);
    monster.blockId = blockId;
    // The index doubles as the cell, so monsters put on one block under different indices do not
    // share a cell.
    monster.cell = static_cast<int>(index);
    monster.hp = hp;
    m_world.Transact([&] { m_world.monsters.Save(monster); });
  }

  server::World& m_world = m_server.GetWorld();
};

TEST_F(RequestsTest, APlayersRequestsAreSettledBeforeTheirEventsAreRaised) {
  Connect();
  std::vector<std::string> order;
  MonsterInfo placed;
  BattleServerMgr::field()->resp.onPlacement += Unowned([&](const auto&) { order.push_back("event"); });
  // Asked for before the room is joined, and twice for one cell.
  for (size_t index : {0, 1}) {
    // Both ask for cell 0: the first takes it, and the second is answered with a refusal, which
    // carries a response where null would be noted as "lost".
    BattleServerMgr::RequestPlacement(
        *Model(index), 0, false, Unowned([&](const PlacementResponse& resp) {
          order.push_back("success");
          placed = resp.rawData.Monster;
        }),
        Unowned([&](const PlacementResponse* resp) { order.push_back(resp ? "refused" : "lost"); }));
  }
  Settle();
  // The requester's callback runs before the event for the same answer, and that event before the
  // next request's refusal.
  ASSERT_THAT(order, ElementsAre("success", "event", "refused"));

  const auto moves = Record(BattleServerMgr::field()->resp.onMove);
  const CellId enemy = m_room->Monsters.at(0).Cellid;
  BattleServerMgr::RequestMove(Actor(placed), {0, 0, enemy, enemy}, true, NoteFailure());
  // The second entry is the start, the third the next cell and the last the end: 0, 1 and 18. The
  // rest, 7, 3 and 17, travels as Routes. The start is still 0 because the move before was
  // refused.
  BattleServerMgr::RequestMove(Actor(placed), {7, 0, 1, 3, 17, 18}, true, NoteFailure());
  Settle();
  EXPECT_THAT(m_failures, ElementsAre(static_cast<int>(eMonsterMoveStatus::eMOVE_EXIST_ENEMY)));
  ASSERT_THAT(*moves, SizeIs(1));
  const MonsterMoveResponse& move = moves->front().rawData;
  EXPECT_THAT((std::vector{move.Fromcellid, move.Tocellid, move.Endcellid}), ElementsAre(0, 1, 18));
  EXPECT_THAT(move.Routes, ElementsAre(7, 3, 17));

  // The coins that the room paid reach the player's model with its answer, once, whoever shows them.
  const auto results = Record(BattleServerMgr::field()->resp.onFieldResult);
  const int coinsBefore = UserModel::GetModel()->Self()->Coin;
  BattleServerMgr::field()->req.RequestFieldResult();
  Settle();
  ASSERT_THAT(*results, SizeIs(1));
  const BattleScreenResultResponse& result = results->at(0).rawData;
  // The refused move does not count: one move is paid for, not two.
  EXPECT_EQ(result.Movecnt, 1);
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin,
            coinsBefore + static_cast<int>(result.Movecnt * result.Coinpermove + result.Killcnt * result.Coinperkill));
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin,
            m_world.Transact([&] { return m_world.players.Find(UserModel::GetModel()->Self()->Id)->coins; }));
  // The answer raises the event but leaves the request in its queue.
  EXPECT_TRUE(BattleServerMgr::field()->req.fieldResultQueue.IsPending());
}

TEST_F(RequestsTest, WildMonstersActOverOneConnectionOfTheirOwnAndAreHeardOnceOnTheField) {
  Put(0, m_blocks[0].Id(), 100);
  Join();
  BattleServerResponse& field = BattleServerMgr::field()->resp;
  const auto moves = Record(field.onMove);
  const auto battles = Record(field.onNormalBattle);
  const auto enclosures = Record(field.onCombinedBattle);
  const auto joins = Record(field.onOtherUserJoin);

  const MonsterInfo wild = m_room->Monsters.back();
  BattleServerMgr::RequestMove(Actor(wild), {0, 0, 61, 62}, true, NoteFailure());
  // Goes on from where the first move stepped to: 61 is now the start, and 62 is both the next
  // cell and the end.
  BattleServerMgr::RequestMove(Actor(wild), {0, 61, 62, 62}, false, NoteFailure());
  {
    const Lifetime pooledSince;
    // The actor's lifetime ends with this block, before Settle runs, so the attack yields neither
    // a battle event nor a failure.
    BattleServerMgr::RequestNormalAttack({Actor(wild).info, {}, pooledSince}, Owned(0).id, NoteFailure());
  }
  // The first list steps by 1, 7, -1 and -7, which closes a ring round cell 8, the one enclosed
  // cell.
  BattleServerMgr::RequestCombinedBattle(Actor(wild), {{{0, 1, 2, 9, 16, 15, 14, 7}, {8}}}, NoteFailure());
  Settle();
  BattleServerMgr::field()->req.RequestGetTreasure(0);
  Settle();

  // Two connections have been opened by now, the player's and the wild monster's, yet each move is
  // heard once.
  ASSERT_THAT(*moves, SizeIs(2));
  EXPECT_EQ(moves->back().rawData.Tocellid, 62);
  EXPECT_THAT(enclosures->at(0).rawData.Defcells, ElementsAre(8));
  EXPECT_THAT(*battles, IsEmpty());
  EXPECT_THAT(*joins, IsEmpty());
  EXPECT_THAT(m_failures, IsEmpty());
  EXPECT_EQ(m_server.RequestCount("/battleserver/blockconnection"), 2);
}

TEST_F(RequestsTest, ItemsAndComeHomesReachAMonsterWhereverItIs) {
  const std::string places[] = {m_blocks[0].Id(), m_blocks[1].Id(), m_blocks[2].Id(), ""};
  // Starting from an hp of 1, a result above 150 can only come from the tonic.
  for (size_t index = 0; index < std::size(places); ++index) Put(index, places[index], 1);
  Join();

  for (size_t index = 0; index < std::size(places); ++index) {
    BattleServerMgr::RequestUseItem(Owned(index).id, kTonic, 1, NoteFailure());
  }
  Settle();
  for (size_t index = 0; index < std::size(places); ++index) {
    EXPECT_GT(Owned(index).hp, 150) << index;
    // The client's model must follow the stored hp, also for monsters outside the joined block.
    EXPECT_EQ(Model(index)->HpForField, Owned(index).hp) << index;
    BattleServerMgr::RequestComeHome(*Model(index));
  }
  Settle();
  for (size_t index = 0; index < std::size(places); ++index) EXPECT_TRUE(Owned(index).InBox()) << index;
  EXPECT_THAT(m_failures, IsEmpty());
  // Two other blocks were reached twice each, over connections open side by side; each left once answered.
  EXPECT_THAT(Global<BattleServerState>().msg, IsEmpty());
}

TEST_F(RequestsTest, AMessageConnectionClosesAfterARefusalToo) {
  Put(0, m_blocks[1].Id(), 1);
  // No room is joined here, so the item needs a message connection. The amount exceeds what the
  // player holds, which makes the server refuse it.
  BattleServerMgr::RequestUseItem(Owned(0).id, kTonic, 1'000'000, NoteFailure());
  Settle();
  EXPECT_THAT(m_failures, ElementsAre(static_cast<int>(eItemUseStatus::eITEM_USE_NOT_ENOUGH_POSSESS)));
  // One that was still open would now show the connection error.
  m_server.DropBattleConnections();
  m_play.RunSeconds(1);
  EXPECT_THAT(Dialog(), IsEmpty());
}

TEST_F(RequestsTest, AComeHomeFailsAtOnceWhileLockedAndWithoutTheFieldsConnection) {
  Put(0, m_blocks[0].Id(), 1);
  int failures = 0;
  // Counts only the failures that arrive without a response.
  const ComeHomeRequest::OnFail count = Unowned([&](const ComeHomeResponse* resp) { failures += !resp; });
  Global<FieldHooks>().IsActionLocked = [](uint32_t) { return true; };
  BattleServerMgr::RequestComeHome(*Model(0), count);
  // No Settle has run yet, so the lock must have failed the request within the call itself.
  EXPECT_EQ(failures, 1);

  Global<FieldHooks>().IsActionLocked = {};
  // The lock is lifted, but the monster's block was never joined, so this one fails as well and
  // the monster stays out.
  BattleServerMgr::RequestComeHome(*Model(0), count);
  Settle();
  EXPECT_EQ(failures, 2);
  EXPECT_FALSE(Owned(0).InBox());
}

TEST_F(RequestsTest, ThePowerUpUsesTheMastersRateAndRoundsDown) {
  const MonsterInfo monster{.Orgatk = 101};
  // With a rate of 1.2, an attack of 101 gives 121.2, which becomes 121.
  EXPECT_EQ(BattleServerStructExtention::TimeTypeBuffedAtk(&monster), 121);
  EXPECT_EQ(BattleServerStructExtention::TimeTypeBuffedAtk(nullptr), 0);
}

TEST(RequestQueue, OnlyItsHeadIsEverSettled) {
  MoveRequestQueue queue;
  std::vector<uint32_t> failed;
  for (uint32_t monsterId : {1, 2}) {
    queue.Enqueue({"", {7, monsterId}, {0, 0, 1, 1}, "", Unowned([&](const MoveRequest* request, auto) {
                     failed.push_back(request->req.Monsterid);
                   })});
  }
  const auto reply = [](uint32_t userId) { return MoveResponse{{{.User = {userId}, .Monsterid = 2}}}; };
  // Neither reply settles the head. A success must name the head's monster, which is 1, and this
  // one names 2; the failure after it is for user 8, not 7.
  queue.SetSuccessful(reply(7));
  queue.SetFail(reply(8));
  EXPECT_TRUE(queue.IsPendingForMonster(1) && queue.IsPendingForMonster(2));
  // A failure is matched by its user alone, so it settles monster 1 although the reply names 2.
  // Monster 2 then becomes the head, which the success below fits.
  queue.SetFail(reply(7));
  EXPECT_THAT(failed, ElementsAre(1));
  queue.SetSuccessful(reply(7));
  EXPECT_FALSE(queue.IsPending());
}

TEST(RequestQueue, AnAnswerThatCannotBeUsedFailsItsUsersOldestRequestWithNothingToGoOn) {
  MoveRequestQueue queue;
  std::vector<int> failed;
  for (uint32_t monsterId : {1, 2}) {
    queue.Enqueue({"", {7, monsterId}, {0, 0, 1, 1}, "", Unowned([&](const MoveRequest* request, auto status) {
                     // The sign records whether a request was passed: a negative number stands for
                     // null.
                     failed.push_back(static_cast<int>(status) * (request ? 1 : -1));
                   })});
  }
  const auto answer = [](uint32_t userId) { return MoveResponse{{{.User = {userId}, .Monsterid = 2}}}; };
  queue.SetDropped(answer(8));
  EXPECT_THAT(failed, IsEmpty());
  // The monster that the answer names is ignored: user 7's oldest request, for monster 1, fails
  // and leaves the queue, while monster 2 stays pending.
  queue.SetDropped(answer(7));
  EXPECT_THAT(failed, ElementsAre(-static_cast<int>(eMonsterMoveStatus::eMOVE_FAILURE)));
  EXPECT_FALSE(queue.IsPendingForMonster(1));
  EXPECT_TRUE(queue.IsPendingForMonster(2));
}

}  // namespace
}  // namespace fk
