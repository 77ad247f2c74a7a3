#include "battle/client/battle_server_mgr.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/npc/npc_route_input.h"
#include "tests/battle/client/scripted_server.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using enum eInfluenceType;

// The room changes hands when another user leaves it, whatever its wild monsters are doing at that moment.
class WildOwnerTest : public FieldTest {
 protected:
  static void HandOverTo(uint32_t owner) {
    Monsters().OnOtherUserLeave({{{.Userid = kStranger, .Owneruserid = owner}}});
  }
  // Whether this client makes its moves, and runs a behaviour graph of its own for it, or neither.
  static std::optional<bool> IsDrivenHere(const FieldMonsterView* view) {
    const auto* input = dynamic_cast<const NpcRouteInput*>(view->routeInput);
    const bool decides = input && input->owner() == view;
    return decides == view->IsOwner() ? std::optional(decides) : std::nullopt;
  }
  // A monster of a scripted room.
  static MonsterInfo Scripted(uint32_t userId, uint32_t monsterId, eInfluenceType influence, CellId cell) {
    return MonsterInfo{.Userid = userId,
                       .Monsterid = monsterId,
                       .Mstmonstersid = 1100011,
                       .Influence = influence,
                       .Cellid = cell,
                       .Level = 1,
                       .Hp = 100,
                       .Maxhp = 100,
                       .Ap = 20,
                       .Skillid = 1};
  }
  // The wild monsters' connection refuses a move of one that has fallen.
  static MonsterMoveResponse RefusedAsFallen(uint32_t monsterId) {
    return {.Common = {.Succeed = true},
            .User = {kWildUser, eBLACK},
            .Monsterid = monsterId,
            .Tocellid = 9,
            .Status = eMonsterMoveStatus::eMOVE_MONSTER_HP_0};
  }
  // Sends a wild monster one step to the right, as its behaviour graph would.
  static void StepRight(FieldMonsterView* view) {
    view->route->Begin();
    view->route->OnTouchDiffCell(Vec2(1, 1), Vec2(2, 1));
    view->WalkFirstStep(true);
    view->route->End();
  }
};

TEST_F(WildOwnerTest, EveryWildMonsterChangesHandsWhateverItIsDoing) {
  EnterEmpty();
  const FieldMonsterView* foe = Put({6, 8}, eBLUE);
  for (const uint32_t owner : {SelfId(), kStranger}) {
    const bool isGained = owner == SelfId();
    SCOPED_TRACE(isGained ? "gained" : "lost");
    FieldMonsterView *idle = Put({0, 0}, eBLACK), *walking = Put({2, 0}, eBLACK), *fighting = Put({4, 0}, eBLACK),
                     *locked = Put({0, 4}, eBLACK), *dying = Put({2, 4}, eBLACK);
    // Its route goes on beyond this step.
    Monsters().OnMonsterMoveBcast({{{.User = {kWildUser, eBLACK},
                                     .Monsterid = walking->info->Monsterid,
                                     .Tocellid = 9,
                                     .Fromcellid = 2,
                                     .Endcellid = 23,
                                     .Routes = {2}}}});
    Monsters().OnNormalBattleBcast({{{.Atkmonster = *fighting->info,
                                      .Defmonster = *foe->info,
                                      .Damagefromattacker = {10},
                                      .Damagefromdefender = {5}}}});
    locked->BeginActionLock();
    dying->GetKilled(nullptr);
    const RentedView leaving = dying;
    ASSERT_TRUE(walking->walkingState->isActive() && fighting->versusState->isActive() && dying->IsDead_State());

    HandOverTo(owner);
    const std::pair<const char*, const FieldMonsterView*> wild[] = {
        {"idle", idle}, {"walking", walking}, {"fighting", fighting}, {"locked", locked}, {"dying", dying}};
    for (const auto& [doing, view] : wild) EXPECT_EQ(IsDrivenHere(view), isGained) << doing;

    // Once done with that, each may act, but only for its owner.
    RunUntil([&] { return !leaving; });
    const auto hasSettled = [&](const FieldMonsterView* view) {
      return view->idleState->isActive() && !view->IsActionLocked() && view->CanDrawRoute() == isGained;
    };
    RunUntil([&] { return hasSettled(idle) && hasSettled(walking) && hasSettled(fighting) && hasSettled(locked); });
    m_play.RunSeconds(3);
    for (const auto& [doing, view] : std::span(wild).first(4)) {
      EXPECT_EQ(IsDrivenHere(view), isGained) << doing;
      if (!isGained) EXPECT_FALSE(view->CanDrawRoute()) << doing;
    }
    EXPECT_EQ(IsDrivenHere(Put({4, 4}, eBLACK)), isGained) << "appearing later";

    for (FieldMonsterView* view : FieldMonsterViewList(Monsters().monsterViewList)) {
      if (view != foe) Monsters().Despawn(view);
    }
  }
}

// Against the room's own wild monsters: a client that hands the room on stops moving them, and moves them again once
// the room is its own once more.
TEST_F(WildOwnerTest, OnlyTheOwnerMovesTheRoomsWildMonsters) {
  Enter();
  ASSERT_TRUE(Monsters().isNpcOwner);
  const Lifetime watching;
  int wildMoves = 0;
  BattleServerMgr::field()->resp.onMove +=
      Bind(watching, [&](const MoveResponse& move) { wildMoves += move.rawData.User.Influence == eBLACK ? 1 : 0; });
  Play("wait wild");

  HandOverTo(kStranger);
  // What was asked before arrives still.
  m_play.RunSeconds(1);
  wildMoves = 0;
  m_play.RunSeconds(10);
  EXPECT_EQ(wildMoves, 0);

  HandOverTo(SelfId());
  Play("wait wild");
}

// A wild monster's move that is owed when the room is lost ends with its connection, whether that connection had not
// joined yet or had: no wild monster of the block waits for an answer any more, and on the next visit they move again.
TEST_F(WildOwnerTest, AWildMoveOwedWhenTheRoomIsLostIsPendingNoLonger) {
  const auto loseTheRoomWhileAWildMoveIsOwed = [&] {
    std::optional<MonsterInfo> waiting;
    RunUntil([&] {
      for (const FieldMonsterView* view : Monsters().monsterViewList) {
        if (view->info->Userid == kWildUser && BattleServerMgr::IsMovePending(*view->info)) waiting = *view->info;
      }
      return waiting.has_value();
    });
    Play("server disconnect\nwait window ConnectionErrorWindow");
    EXPECT_FALSE(BattleServerMgr::IsMovePending(*waiting));
    Play("server clear\ntap ConnectionErrorWindow/Ok\nwait scene HomeScene");
    EXPECT_FALSE(BattleServerMgr::IsMovePending(*waiting));
  };
  const std::string_view enterAgain = "include enter_field.steps\nwait owner\nwait wild";

  {
    SCOPED_TRACE("the first wild move, which opens their connection and waits for it to join");
    BeginEntering([&] { Play("server delay rooms 3"); });
    Play("wait scene FieldScene");
    ASSERT_TRUE(Monsters().isNpcOwner);
    loseTheRoomWhileAWildMoveIsOwed();
    Play(enterAgain);
  }
  {
    SCOPED_TRACE("a wild move sent on their joined connection");
    Play("server delay rooms 3");
    loseTheRoomWhileAWildMoveIsOwed();
    Play(enterAgain);
  }
}

// The room refuses the wild monsters' connection, with their first move waiting for its join: the field closes, and
// that move is pending no longer.
TEST_F(WildOwnerTest, AWildMoveWhoseConnectionIsRefusedIsPendingNoLonger) {
  constexpr uint32_t kWild = 42;
  std::optional<ScriptedServer> room;
  BeginEntering([&] {
    const RoomInResponse join{.Common = {.Now = 1000, .Succeed = true},
                              .Influenceidarray = std::vector<uint32_t>(kBlockCells),
                              .Influenceuseridarray = std::vector<uint32_t>(kBlockCells),
                              .Monsters = {Scripted(kWildUser, kWild, eBLACK, 8)},
                              .Owneruserid = SelfId()};
    const RoomInResponse refused{.Common = {.Errorcode = eErrorCode::eROOM_NO_ENTRY}};
    const ScriptedServer::Records refusal{{static_cast<int>(ePayLoadType::eUCAST_ROOM_IN), EncodeMessage(refused)}};
    server::World& world = m_play.Server().GetWorld();
    room.emplace(world, world.certificates, ScriptedServer::Records{Wire(join)},
                 std::map<ePayLoadType, std::deque<ScriptedServer::Records>>{{ePayLoadType::eREQ_ROOM_IN, {refusal}}});
  });
  Play("wait scene FieldScene");
  FieldMonsterView* wild = Monsters().GetMonsterForId(kWild);
  ASSERT_TRUE(wild);
  RunUntil([&] { return wild->CanDrawRoute(); });
  const MonsterInfo info = *wild->info;

  StepRight(wild);
  EXPECT_TRUE(BattleServerMgr::IsMovePending(info));
  Play("wait window ConnectionErrorWindow");
  EXPECT_FALSE(BattleServerMgr::IsMovePending(info));
}

// The wild monsters' moves are answered on a connection of their own, so a refusal that says a wild monster has fallen
// can come before the field's connection brings the battle in which it fell. It stays for that battle to take it off.
TEST_F(WildOwnerTest, AWildMonsterThatHasFallenStaysUntilTheFieldShowsItsBattle) {
  constexpr uint32_t kOwn = 41, kFallen = 42;
  std::optional<ScriptedServer> room;
  BeginEntering([&] {
    const MonsterInfo own = Scripted(SelfId(), kOwn, eRED, 7), wild = Scripted(kWildUser, kFallen, eBLACK, 8);
    MonsterInfo fallen = wild;
    fallen.Hp = 0;
    const RoomInResponse join{.Common = {.Now = 1000, .Succeed = true},
                              .Influenceidarray = std::vector<uint32_t>(kBlockCells),
                              .Influenceuseridarray = std::vector<uint32_t>(kBlockCells),
                              .Monsters = {own, wild},
                              .Owneruserid = SelfId()};
    const MonsterMoveResponse refused = RefusedAsFallen(kFallen);
    const NormalBtlResponse battle{.Common = {.Succeed = true},
                                   .Initiateuserid = SelfId(),
                                   .Atkmonster = own,
                                   .Defmonster = fallen,
                                   .Damagefromattacker = {100},
                                   .Battledeathmonsterids = {kFallen}};
    // A treasure request is how the field's connection gets the battle, since this server answers only the asker.
    server::World& world = m_play.Server().GetWorld();
    room.emplace(
        world, world.certificates, ScriptedServer::Records{Wire(join)},
        std::map<ePayLoadType, std::deque<ScriptedServer::Records>>{
            {ePayLoadType::eREQ_MONSTER_MOVE, {{Wire(refused)}}}, {ePayLoadType::eREQ_TREASURE_GET, {{Wire(battle)}}}});
  });
  Play("wait scene FieldScene");
  FieldMonsterView* wild = Monsters().GetMonsterForId(kFallen);
  ASSERT_TRUE(wild);
  RunUntil([&] { return wild->CanDrawRoute(); });

  StepRight(wild);
  const RentedView kept = wild;
  RunUntil([&] { return !kept || !BattleServerMgr::IsMovePending(*kept->info); });
  m_play.RunSeconds(1);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(wild->IsDead_State());

  BattleServerMgr::field()->req.RequestGetTreasure(0);
  RunUntil([&] { return !kept; });
}

// Or it comes while the field shows the wild monster dying. The death takes it off at its end, and only then does the
// monster that killed it go on, as it would not if the refusal took the dying monster away.
TEST_F(WildOwnerTest, AWildMonsterThatHasFallenInViewLeavesWhenItsDeathIsOver) {
  constexpr uint32_t kFallen = 42;
  std::optional<ScriptedServer> room;
  BeginEntering([&] {
    const MonsterInfo wild = Scripted(kWildUser, kFallen, eBLACK, 8);
    const RoomInResponse join{.Common = {.Now = 1000, .Succeed = true},
                              .Influenceidarray = std::vector<uint32_t>(kBlockCells),
                              .Influenceuseridarray = std::vector<uint32_t>(kBlockCells),
                              .Monsters = {wild},
                              .Owneruserid = SelfId()};
    const MonsterMoveResponse refused = RefusedAsFallen(kFallen);
    server::World& world = m_play.Server().GetWorld();
    room.emplace(world, world.certificates, ScriptedServer::Records{Wire(join)},
                 std::map<ePayLoadType, std::deque<ScriptedServer::Records>>{
                     {ePayLoadType::eREQ_MONSTER_MOVE, {{Wire(refused)}}}});
  });
  Play("wait scene FieldScene");
  FieldMonsterView* wild = Monsters().GetMonsterForId(kFallen);
  ASSERT_TRUE(wild);
  RunUntil([&] { return wild->CanDrawRoute(); });

  StepRight(wild);
  ASSERT_TRUE(BattleServerMgr::IsMovePending(*wild->info));
  // A battle that the field has shown has killed it meanwhile.
  wild->info->Hp = 0;
  bool isKillerOnItsWay = false;
  wild->GetKilled(nullptr, Unowned([&] { isKillerOnItsWay = true; }));
  const RentedView kept = wild;
  RunUntil([&] { return !kept || !BattleServerMgr::IsMovePending(*kept->info); });
  ASSERT_TRUE(kept);
  EXPECT_TRUE(wild->IsDead_State());
  EXPECT_FALSE(isKillerOnItsWay);

  RunUntil([&] { return !kept; });
  EXPECT_TRUE(isKillerOnItsWay);
}

}  // namespace
}  // namespace fk
