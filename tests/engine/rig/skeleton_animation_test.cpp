/*
 * Runs the rig component on a real node, frame by frame, to see that its clock follows the node's
 * active state and that its handlers may destroy it.
 */
#include "engine/rig/skeleton_animation.h"

#include "tests/support/engine_test.h"

namespace fk {
namespace {

class SkeletonAnimationTest : public EngineTest {
 protected:
  Ref<SkeletonAnimation> rig =
      Make(R"(<node><SkeletonAnimation data="rigs/runner_SkeletonData" animation="run"/></node>)")
          ->Get<SkeletonAnimation>();
};

TEST_F(SkeletonAnimationTest, MovesOnOnlyWhileActive) {
  const TrackEntryPtr run = rig->State().Current();
  ASSERT_TRUE(run);
  rig->SetTimeScale(2);
  RunSeconds(0.5);
  rig->GetNode()->SetActive(false);
  RunSeconds(0.5);
  // Half a second at double speed gives 1; the inactive half second adds nothing.
  EXPECT_NEAR(run->TrackTime(), 1, 1e-3);
}

TEST_F(SkeletonAnimationTest, ACompletionMayDestroyTheRig) {
  rig->State().onComplete += Bind(rig, [this](TrackEntry&) { rig->GetNode()->Destroy(); });
  EXPECT_TRUE(RunUntil([this] { return !rig; }));
  RunFrames(2);
}

}  // namespace
}  // namespace fk
