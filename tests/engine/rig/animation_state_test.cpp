/*
 * Plays animations on a small rig parsed from text, with the clock stepped by hand. The fixture's
 * handlers write events and completions into one string, so an expected text checks both what was
 * reported and in which order. The two tests at the end work without the fixture: one computes
 * bone transforms and alpha for a given moment, the other feeds the parser rigs that it must
 * refuse.
 */
#include "engine/rig/animation_state.h"

#include <gtest/gtest.h>

#include "engine/assets/xml.h"
#include "engine/rig/skeleton_pose.h"

namespace fk {
namespace {

constexpr std::string_view kRig = R"(<rig>
  <bone name="body" pivot="0,10"/>
  <bone name="arm" parent="body" alpha="0.5"/>
  <animation name="idle" length="2"><event name="first" time="0"/></animation>
  <animation name="attack" length="1">
    <event name="hit" time="0.5"/>
    <rotate bone="body" keys="0 0; 1 180 linear"/>
    <alpha bone="body" keys="0 1; 0.5 0.5 step"/>
  </animation>
</rig>)";

SkeletonDataPtr Parse(std::string_view text) { return SkeletonData::Parse(XmlElement::Parse(text, "test.rig")); }

class AnimationStateTest : public testing::Test {
 protected:
  AnimationStateTest() {
    state.Reset(Parse(kRig));
    state.onEvent += Bind(owner, [this](TrackEntry&, const RigEvent& event) { reports += event.name + ' '; });
    state.onComplete += Bind(owner, [this](TrackEntry& entry) { reports += entry.Animation().name + ". "; });
  }

  // Empties the text as it hands it over, so an expectation sees only what its own step caused.
  std::string Advance(float seconds) {
    state.Advance(seconds);
    return std::exchange(reports, "");
  }
  std::string Playing() const { return state.Current()->Animation().name; }

  Lifetime owner;
  AnimationState state;
  std::string reports;
};

TEST_F(AnimationStateTest, ReportsEachMomentOnceHoweverLongTheFrames) {
  state.SetAnimation("attack", false);
  EXPECT_EQ(Advance(0.5f), "hit ");
  EXPECT_EQ(Advance(0), "");
  EXPECT_EQ(Advance(5), "attack. ");
  EXPECT_EQ(Advance(5), "");
  EXPECT_EQ(state.Current()->AnimationTime(), 1);

  state.SetAnimation("idle", true);
  EXPECT_EQ(Advance(0), "first ");
  // Between 0 and 4.5 the two-second loop wraps at 2 and at 4, and at both wraps the completion
  // comes before the event at time 0.
  EXPECT_EQ(Advance(4.5f), "idle. first idle. first ");
  EXPECT_EQ(state.Current()->AnimationTime(), 0.5f);
}

TEST_F(AnimationStateTest, QueuedEntriesFollowAndTakeOverTheTimeThatIsLeft) {
  state.AddAnimation("idle", true);
  Advance(2.5f);
  state.AddAnimation("attack", false);
  state.AddAnimation("idle", true, 0.75f);
  EXPECT_EQ(Advance(1.25f), "");
  // The idle track reaches 5 in total. Attack begins when the loop ends at 4 and gives way after
  // 0.75, past its event but short of its end, so no completion is reported and idle receives the
  // 0.25 that is left.
  EXPECT_EQ(Advance(1.25f), "idle. hit first ");
  EXPECT_EQ(Playing(), "idle");
  EXPECT_EQ(state.Current()->TrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, AnEntryQueuedLongAfterTheEndStartsFromItsBeginning) {
  state.SetAnimation("attack", false);
  Advance(9);
  state.AddAnimation("idle", true);
  // Attack ended 8 seconds ago, yet idle gets only the 0.25 of this step and none of the overdue
  // time.
  EXPECT_EQ(Advance(0.25f), "first ");
  EXPECT_EQ(state.Current()->TrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, OnlyAKnownNameReplacesTheTrack) {
  state.SetAnimation("attack", false);
  state.AddAnimation("idle", true);
  EXPECT_FALSE(state.SetAnimation("dance", true));
  EXPECT_FALSE(state.AddAnimation("dance", true));
  EXPECT_EQ(Playing(), "attack");
  state.SetAnimation("attack", false);
  // Setting the track again dropped the queued idle, whose first event would otherwise follow
  // here.
  EXPECT_EQ(Advance(3), "hit attack. ");
}

TEST_F(AnimationStateTest, TimeAndSpeedCanBeWritten) {
  const TrackEntryPtr entry = state.SetAnimation("attack", true);
  entry->SetTimeScale(0);
  entry->SetTrackTime(0.75f);
  // Writing the time past 0.5 does not report the event that was jumped over.
  EXPECT_EQ(Advance(1), "");
  entry->SetTimeScale(2);
  EXPECT_EQ(Advance(0.25f), "attack. ");
  EXPECT_EQ(entry->AnimationTime(), 0.25f);
}

TEST_F(AnimationStateTest, AHandlerMayThrowTheWholeStateAway) {
  state.onEvent += Bind(owner, [this](TrackEntry&, const RigEvent&) { state.Reset(nullptr); });
  state.SetAnimation("attack", false);
  state.AddAnimation("idle", true);
  EXPECT_EQ(Advance(3), "hit ");
  EXPECT_FALSE(state.Current());
}

TEST(SkeletonPose, ChildrenTurnAboutTheirParentsPivotAndInheritItsAlpha) {
  const SkeletonDataPtr data = Parse(kRig);
  SkeletonPose pose;
  pose.Compute(*data, data->FindAnimation("attack"), 0.5f);
  // Halfway, the body has turned by 90 degrees about (0, 10), which carries a point 5 to the right
  // of the pivot to 5 above it. The arm's alpha is its own 0.5 times the body's 0.5.
  EXPECT_LT(glm::distance(pose.Bone(1).transform * Vec2(5, 10), Vec2(0, 15)), 1e-4f);
  EXPECT_EQ(pose.Bone(1).alpha, 0.25f);

  pose.Compute(*data, data->FindAnimation("idle"), 0);
  EXPECT_EQ(pose.Bone(1).transform * Vec2(5, 10), Vec2(5, 10));
}

TEST(SkeletonData, RefusesBrokenRigs) {
  for (const std::string body : {
           R"(<bone name="b" parent="b"/>)",
           R"(<slot name="s" bone="none" min="0,0" max="1,1"/>)",
           R"(<animation name="x" length="0"/>)",
           R"(<animation name="x" length="1"><event name="e" time="2"/></animation>)",
           R"(<animation name="x" length="1"><move bone="a" keys=""/></animation>)",
           R"(<animation name="x" length="1"><move bone="a" keys="0 1"/></animation>)",
           R"(<animation name="x" length="1"><alpha bone="a" keys="1 1; 0 0"/></animation>)",
           R"(<animation name="x" length="1"><alpha bone="a" keys="0 nan"/></animation>)",
       }) {
    EXPECT_THROW(Parse(R"(<rig><bone name="a"/>)" + body + "</rig>"), ContentError) << body;
  }
}

}  // namespace
}  // namespace fk
