/*
 * Enters and leaves the field scene in several ways and checks both ends of the connection: the
 * client's user model and scene, and the player count in the simulated server's world. Leaving and
 * joining take time, so the tests wait for a state to appear before they go on.
 */
#include "battle/client/battle_server_mgr.h"
#include "engine/animation/animator.h"
#include "field/scene/block_start_effect.h"
#include "model/home/home_top_model.h"
#include "server/state/world.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

class FieldSceneTest : public FieldTest {
 protected:
  static void ReportNetwork(NetworkReachability status = NetworkReachability::ReachableViaLocalAreaNetwork) {
    GameStateMgr::instance()->onNetworkChange(status);
  }
  int PlayersIn(const std::string& blockId) {
    server::World& world = m_play.Server().GetWorld();
    return world.Transact([&] { return world.playersOnBlock[blockId]; });
  }
  // Counts only the joins made after this call. m_joins is declared before the lifetime and so
  // outlives the listener that writes to it.
  void CountJoins() {
    BattleServerMgr::onFieldConnection() += Bind(m_lifetime, [this] { ++m_joins; });
  }

  int m_joins = 0;
  Lifetime m_lifetime;
};

TEST_F(FieldSceneTest, LeavingInAnyWayLeavesTheRoom) {
  Enter();
  // Kept now, because the model's id is empty once the room has been left.
  const std::string blockId = UserModel::GetModel()->PlayingBlockId();
  EXPECT_EQ(PlayersIn(blockId), 1);
  GameStateMgr::instance()->ChangeScene(Define::Scene::START);
  RunUntil([&] { return PlayersIn(blockId) == 0; });
  EXPECT_EQ(UserModel::GetModel()->PlayingBlockId(), "");
}

// The second round marks the block as complete on the server, then goes home and requests the home
// data again before it reenters, so that the client can learn of the change.
TEST_F(FieldSceneTest, TheBannerShowsWhetherThePlayerHasClearedTheBlockBefore) {
  Enter();
  const std::string blockId = UserModel::GetModel()->PlayingBlockId();
  for (const bool isCleared : {false, true}) {
    SCOPED_TRACE(isCleared);
    if (isCleared) {
      server::World& world = m_play.Server().GetWorld();
      world.Transact([&] { world.blocks.MarkComplete(blockId, static_cast<int>(SelfId())); });
      GameStateMgr::instance()->ChangeScene(Define::Scene::HOME);
      Play("wait scene HomeScene");
      Flag listed;
      HomeTopModel::GetModel()->RequestHomeTop(listed.Setter());
      RunUntil([&] { return listed.IsSet(); });
      UserModel::GetModel()->SetSelectedBlockIdInHome(blockId);
      GameStateMgr::instance()->ChangeScene(Define::Scene::FIELD);
      Play("wait scene FieldScene");
    }
    const Animator& banner = *Global<World>().Find<BlockStartEffect>()->GetNode()->Get<Animator>();
    EXPECT_EQ(banner.CurrentState(), isCleared ? "Clear" : "Default");
  }
}

// The field is never taken up again where it was left.
TEST_F(FieldSceneTest, GoingToTheBackgroundLeavesTheRoomAndComingBackGoesHome) {
  Enter();
  const std::string blockId = UserModel::GetModel()->PlayingBlockId();
  m_play.Client().SetPaused(true);
  RunUntil([&] { return PlayersIn(blockId) == 0; });
  m_play.Client().SetPaused(false);
  Play("wait scene HomeScene");
}

// The network is reported twice during one entry: once when the field's interface appears and once
// when the battle field exists. Neither report may cause a second join.
TEST_F(FieldSceneTest, TheNetworkReturningDuringEntryStillGivesOneJoin) {
  BeginEntering();
  CountJoins();
  Play("wait node UIRootField");
  ReportNetwork();
  RunUntil([] { return BattleServerMgr::field(); });
  ReportNetwork();
  Play("wait scene FieldScene\nexpect field");
  EXPECT_EQ(m_joins, 1);
}

// Counting starts after the entry, so the 1 is the rejoin alone. Placing a monster and walking it
// shows that the new connection really carries moves.
TEST_F(FieldSceneTest, RejoinsWhenTheNetworkChangesAndGivesUpWhenItIsLost) {
  Enter();
  CountJoins();
  ReportNetwork();
  RunUntil([&] { return m_joins == 1; });
  Play("field place Icon0 0,8\nroute 0,8 0,7\nwait node MonsterView_0_7\nexpect field");
  ReportNetwork(NetworkReachability::NotReachable);
  Play("wait window CommonWindow");
}

}  // namespace
}  // namespace fk
