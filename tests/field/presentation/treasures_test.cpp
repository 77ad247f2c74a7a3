#include "app/bundles/asset_bundle_manager.h"
#include "battle/client/battle_server_mgr.h"
#include "engine/render/scene_walk.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "model/item/present_model.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using enum TreasureView::State;
using enum eTreasureKind;

TEST(TreasurePhases, FollowTheServersClock) {
  const TreasureInfo treasure{.Starttime = 1000, .Activeduration = 100, .Spawnduration = 60};
  const std::pair<uint64_t, TreasureView::State> cases[] = {
      {5, Waiting},         {1015, Waiting},      {1016, PresageFirst}, {1030, PresageFirst}, {1031, PresageSecond},
      {1046, PresageThird}, {1059, PresageThird}, {1060, Active},       {1099, Active},       {1100, InActive}};
  for (const auto& [now, state] : cases) EXPECT_EQ(TreasureView::StateAt(treasure, now, true), state) << now;
  EXPECT_EQ(TreasureView::StateAt(treasure, 1060, false), Loading);
}

class TreasureTest : public FieldTest {
 protected:
  void SetUp() override { EnterEmpty(); }

  static TreasureViewPanel& Panel() { return *TreasureViewPanel::instance(); }
  static void Add(uint32_t id, eTreasureKind kind, uint32_t spawnSeconds = 0, uint64_t lifeSeconds = 100) {
    Panel().AddTreasure({{id, 0, id, BattleServerMgr::Now(), lifeSeconds, spawnSeconds, kind}});
  }
  static std::vector<TreasureView*> Views() {
    auto views = Panel().GetNode()->GetAllInChildren<TreasureView>();
    std::erase_if(views, [](TreasureView* view) { return !view->IsActiveAndEnabled(); });
    return views;
  }
};

TEST_F(TreasureTest, OnlyThePlayersOwnPickUpsCount) {
  Add(21, eEGG);
  Add(22, eTREASURE);
  Add(22, eTREASURE);
  Add(23, ePRESENT);
  ASSERT_EQ(Views().size(), 2);
  Play("wait node Egg_0_3/Model\nwait node Treasure_1_3/Model");

  const int presents = PresentModel::GetModel()->UnreceivedPresentNum();
  Panel().OnGetTreasure({{{.Userid = SelfId(), .Sequenceid = 21}}});
  Panel().OnGetTreasure({{{.Userid = kStranger, .Sequenceid = 22}}});
  Panel().OnGetTreasure({{{.Userid = SelfId(), .Sequenceid = 99}}});
  EXPECT_EQ(Panel().getEggTotal(), 1);
  EXPECT_EQ(Panel().getTreasureTotal(), 0);
  EXPECT_EQ(PresentModel::GetModel()->UnreceivedPresentNum(), presents + 1);
  Play("wait node eff_get_treasure 2\nwait gone Egg_0_3 2\nwait gone Treasure_1_3 2");
}

TEST_F(TreasureTest, ExpiresEvenWhileARequestIsOut) {
  Add(21, eTREASURE, 0, 3);
  Play("wait node Treasure_0_3/Model");
  // Asking every frame would keep a request always owed, and the test clock would never reach the expiry.
  constexpr int kFramesBetweenRequests = 20;
  int frame = 0;
  m_play.RunUntil(
      [&] {
        if (frame++ % kFramesBetweenRequests == 0)
          for (TreasureView* view : Views()) view->RequestPickup();
        return Views().empty();
      },
      "the treasure to go", 5);
}

TEST_F(TreasureTest, AReusedViewKnowsNothingOfItsLastTreasure) {
  Add(21, eEGG, 0, 2);
  TreasureView* view = Views().at(0);
  RunUntil([&] { return view->state() == InActive; });
  // Once while it fades out, and once while its model loads.
  Panel().DeleteAllTreasure();
  Add(22, eEGG);
  Panel().DeleteAllTreasure();
  Add(23, eTREASURE, 8);
  Play("wait node eff_presage_01 4");
  EXPECT_EQ(Views(), std::vector{view});
  EXPECT_FALSE(view->isLoaded());

  Panel().OnJoinRoom({});
  Play("expect count eff_presage_01 0");
}

// As when the field closes while a model is on its way: the model arrives in the frame in which the views go, before
// their memory does. The load asked for first, whose arrival closes the field here, comes in the same frame.
TEST_F(TreasureTest, AModelThatArrivesAsTheFieldClosesFindsNobody) {
  Add(21, eEGG);
  Play("wait node Egg_0_3/Model");
  Flag closed;
  AssetBundleManager::LoadAsset<SkeletonData>("egg_256", "egg_SkeletonData", Unowned([&](const SkeletonDataPtr&) {
                                                Panel().GetNode()->Destroy();
                                                closed.Set();
                                              }));
  Add(22, eEGG);
  ASSERT_EQ(Views().at(1)->state(), Loading);
  RunUntil([&] { return closed.IsSet(); });
  m_play.RunSeconds(0.1);
}

// The fade-out of its last treasure, cut short by a room entry, does not hide the next one.
TEST_F(TreasureTest, AReusedViewShowsItsNextTreasureInFull) {
  Add(21, eEGG, 0, 2);
  TreasureView* view = Views().at(0);
  RunUntil([&] { return view->state() == InActive; });
  Panel().DeleteAllTreasure();
  Add(22, eEGG);
  RunUntil([&] { return view->state() == Active; });
  m_play.RunSeconds(1.5);
  EXPECT_EQ(view->rigModel->GetMatBlock().tint.a, 1);
  EXPECT_EQ(view->rigModel->GetMatBlock().overlay.a, 0);
}

// A wild monster never picks a treasure up; a player's does.
TEST_F(TreasureTest, OnlyAPlayersMonsterPicksATreasureUp) {
  Add(21, eEGG);
  Play("wait node Egg_0_3/Model");
  TreasureView* egg = Views().at(0);
  const std::pair<eInfluenceType, TreasureView::State> cases[] = {
      {eInfluenceType::eBLACK, Active}, {eInfluenceType{}, Active}, {eInfluenceType::eGREEN, InActive}};
  for (const auto& [influence, state] : cases) {
    RunUntil([&] { return egg->state() == Active; });
    Panel().RequestPickupInCell(21, influence);
    EXPECT_EQ(egg->state(), state) << static_cast<int>(influence);
  }

  // One whose life is over before the room is entered goes at once.
  Panel().OnJoinRoom({.Treasures = {{30, 0, 30, BattleServerMgr::Now() - 200, 100, 0, eEGG}}});
  EXPECT_THAT(Views(), testing::IsEmpty());
}

// It hides a monster that stands on it while it opens, but not the head of one on the row below.
TEST_F(TreasureTest, IsDrawnAmongTheMonsters) {
  Add(10, eTREASURE);
  Play("wait node Treasure_3_1/Model");
  const FieldMonsterView* monsters[] = {Put({3, 0}, eInfluenceType::eBLUE), Put({3, 1}, eInfluenceType::eBLUE),
                                        Put({3, 2}, eInfluenceType::eBLUE)};
  m_play.RunSeconds(0.1);

  SceneWalk walk;
  walk.Run(*Global<World>().Root(), ScreenState(), Component::Role::Drawable);
  const auto rankOf = [&](const Node* model) {
    const auto found = std::ranges::find(walk.items, model, [](const auto& item) { return item.component->GetNode(); });
    EXPECT_NE(found, walk.items.end()) << model->Name();
    return found == walk.items.end() ? Rank() : found->rank;
  };
  const Rank treasure = rankOf(Views().at(0)->rigModel->GetNode());
  EXPECT_GT(treasure, rankOf(monsters[0]->rigModel->GetNode()));
  EXPECT_GT(treasure, rankOf(monsters[1]->rigModel->GetNode()));
  EXPECT_LT(treasure, rankOf(monsters[2]->rigModel->GetNode()));
}

}  // namespace
}  // namespace fk
