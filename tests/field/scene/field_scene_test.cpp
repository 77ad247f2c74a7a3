#include "battle/client/battle_server_mgr.h"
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
  void CountJoins() {
    BattleServerMgr::onFieldConnection() += Bind(m_lifetime, [this] { ++m_joins; });
  }

  int m_joins = 0;
  Lifetime m_lifetime;
};

TEST_F(FieldSceneTest, LeavingInAnyWayLeavesTheRoom) {
  Enter();
  const std::string blockId = UserModel::GetModel()->PlayingBlockId();
  EXPECT_EQ(PlayersIn(blockId), 1);
  GameStateMgr::instance()->ChangeScene(Define::Scene::START);
  RunUntil([&] { return PlayersIn(blockId) == 0; });
  EXPECT_EQ(UserModel::GetModel()->PlayingBlockId(), "");
}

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
