/*
 * Tests how a rig model plays animations, reports their events, and fades, scales and resets. The
 * fixture loads one monster from its bundle and initializes a model that counts events; time then
 * passes on the engine's virtual clock through RunSeconds. Several tests start a second action
 * while the first still runs, to check which of them wins.
 */
#include "ui/framework/rig/rig_model.h"

#include "tests/support/engine_test.h"

namespace fk {
namespace {

class CountingModel : public RigModel {
 public:
  int events = 0;

 protected:
  void OnAnimationEvent(TrackEntry&, const RigEvent&) override { ++events; }
};

class RigModelTest : public EngineTest {
 protected:
  // The members are ready before this body runs, so the data is loaded and the node exists when
  // Init is called.
  RigModelTest() { model->Init(monster); }

  SkeletonDataPtr monster = Archive::OpenFile(Resources::DataFolder() / "bundles/mon_1100011_256")
                                ->Load<SkeletonData>("mon_1100011_SkeletonData");
  Ref<CountingModel> model = Node::Create("Model")->Add<CountingModel>();
};

TEST_F(RigModelTest, AnInactiveModelQueuesButDoesNotPlay) {
  model->GetNode()->SetActive(false);
  EXPECT_FALSE(model->PlayAnimation("attack", false));
  // Unlike PlayAnimation, this is accepted while the node is inactive. The unknown "dance" is then
  // refused without disturbing the queued idle.
  model->AddAnimation("idle", true);
  model->GetNode()->SetActive(true);
  EXPECT_FALSE(model->PlayAnimation("dance", true));
  EXPECT_EQ(model->skeletonAnimation->State().Current()->Animation().name, "idle");
}

TEST_F(RigModelTest, HearsEachEventOnceUntilDisabled) {
  // The second Init must not add a second listener, or the one event in a single length of
  // "attack" would be counted twice.
  model->Init(monster);
  model->PlayAnimation("attack", true);
  RunSeconds(model->GetAnimDuration("attack"));
  EXPECT_EQ(model->events, 1);
  model->Disable();
  // The animation was set to loop, so without Disable more events could arrive in these two
  // seconds.
  RunSeconds(2);
  EXPECT_EQ(model->events, 1);
  EXPECT_FALSE(model->PlayAnimation("attack", false));
}

TEST_F(RigModelTest, AFailedLoadLeavesAnEmptyModel) {
  model->Init(nullptr);
  EXPECT_FALSE(model->IsInit());
  EXPECT_EQ(model->GetAnimDuration("attack"), 0);
}

TEST_F(RigModelTest, DiesAsAWhiteSilhouetteAndIsResetForReuse) {
  int done = 0;
  model->PlayDeathAnim(Bind(model, [&] { ++done; }));
  RunSeconds(0.5);
  // After half a second a quarter of the alpha is gone; after 1.5 seconds all of it is, and the
  // callback has come once.
  EXPECT_NEAR(model->GetMatBlock().tint.a, 0.75, 0.03);
  RunSeconds(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(model->GetMatBlock().tint.a, 0);
  EXPECT_EQ(model->GetMatBlock().overlay, Color::White());
  model->Reset();
  EXPECT_EQ(model->GetMatBlock().tint, Color::White());
  EXPECT_EQ(model->GetMatBlock().overlay, Color::Clear());
}

TEST_F(RigModelTest, AFadeOutlastsAReset) {
  int done = 0;
  model->Fade(1, Bind(model, [&] { ++done; }));
  RunSeconds(0.5);
  model->Reset();
  // Reset restores white for the moment, but the running fade writes its own alpha again in the
  // next frames and still reports its end.
  EXPECT_EQ(model->GetMatBlock().tint, Color::White());
  RunSeconds(0.1);
  EXPECT_LT(model->GetMatBlock().tint.a, 1);
  RunSeconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(RigModelTest, ANewScaleTweenSilencesTheOldOne) {
  // This tween would end at 1 second. The next one starts at 0.5 and the test runs on to 1.5, so
  // an old tween still alive would reach its failing callback.
  model->PlayScaleAnim(3, 1, Ease::Linear, [] { ADD_FAILURE(); });
  RunSeconds(0.5);
  model->PlayScaleAnim(0.5f, 0.1f, Ease::OutCubic);
  RunSeconds(1);
  EXPECT_EQ(model->GetNode()->Scale(), Vec2(0.5f));
}

}  // namespace
}  // namespace fk
