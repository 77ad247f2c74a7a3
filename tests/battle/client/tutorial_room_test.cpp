/*
 * Checks the battle requests in tutorial mode, where the room opens and answers without any call
 * to the battle server's address. The fixture stands in for the field: Place stores each placed
 * monster in m_monsters, and the two field hooks look monsters up there by cell or by id. The
 * records are shared, so damage dealt through a hook shows in the actor that the test holds. Hits
 * and strayed moves take effect within the call, while events and refusals wait for Settle.
 */
#include "tests/battle/client/battle_test.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The field is a list of records.
class TutorialRoomTest : public BattleTest {
 protected:
  static constexpr uint32_t kStarter = 1100011, kEnemy = 1500011;

  TutorialRoomTest() {
    Global<FieldHooks>().MonsterOnCell =
        Bind(&m_lifetime, [this](CellId cell) { return Find(&MonsterInfo::Cellid, cell); });
    Global<FieldHooks>().MonsterWithId =
        Bind(&m_lifetime, [this](uint32_t id) { return Find(&MonsterInfo::Monsterid, id); });
    // Has to be set before Connect, so that the room is opened in tutorial mode.
    BattleServerMgr::SetIsTutorial(true);
    Connect();
  }

  // The member pointer is the projection of the search, applied through each shared pointer. No
  // match gives null.
  std::shared_ptr<MonsterInfo> Find(uint32_t MonsterInfo::* field, uint32_t value) {
    const auto found = std::ranges::find(m_monsters, value, field);
    return found == m_monsters.end() ? nullptr : *found;
  }

  FieldActor Place(uint32_t species, CellId cell) {
    BattleServerMgr::RequestPlacementTutorial(
        species, cell, species == kEnemy, Bind(&m_lifetime, [this](const PlacementResponse& resp) {
          m_monsters.push_back(std::make_shared<MonsterInfo>(resp.rawData.Monster));
        }));
    // The callback adds the record during Settle, and only then is back() the new monster. A
    // refused placement would leave an older one there, or none.
    Settle();
    return {m_monsters.back(), {}, m_rental};
  }

  std::vector<std::shared_ptr<MonsterInfo>> m_monsters;
};

TEST_F(TutorialRoomTest, OpensAtOnceAndPlacesDefaultMonsters) {
  ASSERT_TRUE(m_room);
  EXPECT_THAT(m_room->Influenceidarray, testing::AllOf(SizeIs(kBlockCells), testing::Each(testing::Le(3))));
  const FieldActor own = Place(kStarter, 0), enemy = Place(kEnemy, 1);
  // Ids count down from the largest uint32_t in the order of placement.
  EXPECT_EQ(own.info->Monsterid, 0xFFFFFFFF);
  EXPECT_EQ(enemy.info->Monsterid, 0xFFFFFFFE);
  EXPECT_EQ(enemy.info->Userid, own.info->Userid + 1);
  EXPECT_EQ(enemy.info->Influence, eInfluenceType::eBLACK);
  EXPECT_EQ(m_server.RequestCount("/battleserver"), 0);
}

TEST_F(TutorialRoomTest, HoldsTheFirstMoveToTheExpectedPathAndRefusesOccupiedCells) {
  const FieldActor mover = Place(kStarter, 0);
  Place(kStarter, 1);
  Place(kEnemy, 7);
  const auto moves = Record(BattleServerMgr::field()->resp.onMove);
  int strayed = 0;
  for (const bool isFirstAction : {true, false}) {
    BattleServerMgr::SetupExpectedMove({0, 0, 1, 2}, {0, 1, 2}, Unowned([&](uint32_t) { ++strayed; }));
    // Only the first action is held to the path: the first round strays and is not sent, the
    // second goes through.
    BattleServerMgr::RequestMove(mover, {0, 0, 2, 3}, isFirstAction, NoteFailure());
  }
  BattleServerMgr::RequestMove(mover, {0, 0, 1, 2}, true, NoteFailure());
  // This leaves the expected path without a further stray, so the expectation is no longer in
  // force by now.
  BattleServerMgr::RequestMove(mover, {0, 0, 7, 7}, true, NoteFailure());
  EXPECT_EQ(strayed, 1);
  EXPECT_THAT(m_failures, IsEmpty());

  Settle();
  ASSERT_THAT(*moves, SizeIs(1));
  // Here Routes carries the whole path, start and end included.
  EXPECT_THAT(moves->front().rawData.Routes, ElementsAre(0, 0, 2, 3));
  // Cell 1 holds the player's own monster and gives 3; cell 7 holds an enemy and gives 2.
  EXPECT_THAT(m_failures, ElementsAre(3, 2));
}

TEST_F(TutorialRoomTest, DealsFixedDamageToTheViewsRecordAtOnce) {
  const FieldActor attacker = Place(kStarter, 7), first = Place(kEnemy, 14), enclosed = Place(kEnemy, 8);
  const auto battles = Record(BattleServerMgr::field()->resp.onNormalBattle);
  const auto enclosures = Record(BattleServerMgr::field()->resp.onCombinedBattle);
  // Reaches the request because the hooks return this same record. The enclosure then takes 251,
  // leaving 49.
  enclosed.info->Hp = 300;
  BattleServerMgr::RequestNormalAttack(attacker, first.info->Monsterid, {});
  BattleServerMgr::RequestCombinedBattle(attacker, {{{0, 1, 2, 9, 16, 15, 14, 7}, {8}}}, {});
  EXPECT_EQ(first.info->Hp, 0);
  EXPECT_EQ(enclosed.info->Hp, 49);

  Settle();
  EXPECT_THAT(battles->at(0).rawData.Damagefromattacker, ElementsAre(203));
  EXPECT_THAT(battles->at(0).rawData.Battledeathmonsterids, ElementsAre(first.info->Monsterid));
  EXPECT_EQ(enclosures->at(0).rawData.Defmonsters.at(0).Hp, 49);
}

}  // namespace
}  // namespace fk
