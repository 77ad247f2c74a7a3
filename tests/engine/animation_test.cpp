/*
 * Builds nodes from markup, runs the engine for a set time and compares the properties and the
 * events with values worked out by hand. Clips, animator states, tweeners and emitters are covered
 * in turn. Events call handlers of a listener on the same node, which keeps their numbers in a
 * list, so the tests can check order and number of calls as well as final values.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/particles/particle_emitter.h"
#include "tests/support/engine_test.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down the events that reach it.
class ClipListener : public Component {
  FK_TYPE(ClipListener);

 public:
  void Note(int number) { heard->push_back(number); }
  void Vanish() { GetNode()->Destroy(); }

  // Shared, so that a test can keep the list and read it after Vanish has destroyed the component.
  std::shared_ptr<std::vector<int>> heard = std::make_shared<std::vector<int>>();
};

FK_COMPONENT(ClipListener, Component) { FK_HANDLERS(Note, Vanish); }

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AClipWritesEveryKindOfPropertyAndRunsBackwards) {
  Node* node = Make(R"x(<node><ClipListener/>
    <Animation><clip name="open">
      <track node="Part" x="0: 0; 1: 100 InQuad" Sprite.color="0: #000000; 1: #FFFFFF" sprite="0: fx_dot; 0.4: fx_star"
             active="0: false; 0.2: true" rotation="0: 0; 1: 90 Step"/>
      <event time="0" call="Note(0)"/><event time="1" call="Note(2)"/><event time="0.5" call="Note(1)"/>
    </clip></Animation>
    <Sprite name="Part"/></node>)x");
  Animation* animation = node->Get<Animation>();
  Node* part = node->Find("Part");
  EXPECT_FALSE(animation->Play("unknown"));

  animation->Play("open");
  EXPECT_FALSE(part->IsActiveSelf());
  RunSeconds(0.5);
  EXPECT_TRUE(part->IsActiveSelf());
  // InQuad squares the progress: halfway gives 0.5 * 0.5 = 0.25 of the way from 0 to 100. The
  // colour beside it has no easing and stands at 0.5.
  EXPECT_NEAR(part->Position().x, 25, 0.1);
  EXPECT_NEAR(part->Get<Sprite>()->GetColor().g, 0.5, 0.01);
  EXPECT_EQ(part->Get<Sprite>()->SpriteName(), "fx_star");
  // A Step key holds the value before it until its own time, so the rotation is 0 here and jumps
  // to 90 at the end.
  EXPECT_EQ(part->Rotation(), 0);
  ASSERT_TRUE(RunUntil([&] { return !animation->IsPlaying(); }));
  EXPECT_EQ(part->Position().x, 100);
  EXPECT_EQ(part->Rotation(), 90);

  animation->PlayReverse("open");
  ASSERT_TRUE(RunUntil([&] { return !animation->IsPlaying(); }));
  EXPECT_EQ(part->Position().x, 0);
  EXPECT_FALSE(part->IsActiveSelf());
  // Events fire by time and not as written, since the one at 0.5 comes last in the markup. Playing
  // backwards fires them again in the opposite order, both ends included.
  EXPECT_THAT(*node->Get<ClipListener>()->heard, ElementsAre(0, 1, 2, 2, 1, 0));
}

TEST_F(AnimationTest, ALoopFiresEachTurnAndStartsAfreshWhenEnabledAgain) {
  Node* node = Make(R"x(<node><ClipListener/><Animation play="idle"><clip name="idle" loop="true">
    <track y="0: 0; 0.25: 10"/><event time="0" call="Note(0)"/><event time="0.25" call="Note(1)"/>
  </clip></Animation></node>)x");
  RunSeconds(0.6);
  // A turn takes 0.25 seconds, so 0.6 seconds hold two full turns, each with both events, and the
  // first event of a third.
  EXPECT_THAT(*node->Get<ClipListener>()->heard, ElementsAre(0, 1, 0, 1, 0));
  // The third turn is 0.1 seconds old: 10 * 0.1 / 0.25 = 4.
  EXPECT_NEAR(node->Position().y, 4, 0.01);
  node->SetActive(false);
  node->SetActive(true);
  // No frame has run since the node was enabled, so enabling alone has to write the first key.
  EXPECT_EQ(node->Position().y, 0);
}

TEST_F(AnimationTest, AnEventMayDestroyItsNodeOrChangeTheClip) {
  for (const std::string call : {"Vanish", "PlayClip(other)"}) {
    Node* node = Make(R"(<node><ClipListener/><Animation play="first"><clip name="other"/><clip name="first">
      <event time="0.1" call=")" +
                      call + R"x("/><event time="0.1" call="Note(1)"/></clip></Animation></node>)x");
    // Taken before the clip runs, because in the first case the node and its listener are gone
    // afterwards.
    const auto heard = node->Get<ClipListener>()->heard;
    RunSeconds(0.3);
    // Both events are due at 0.1. Once the first has destroyed the node or changed the clip, the
    // second must not fire.
    EXPECT_TRUE(heard->empty()) << call;
  }
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndParametersAndAJumpSkipsEvents) {
  Node* node = Make(R"x(<node><ClipListener/><Animator>
    <state name="Wait" loop="true" length="0.1"><transition to="Gate" trigger="go"/></state>
    <state name="Gate" next="Solo"><event time="0.5" call="Note(1)"/><transition to="Multi" when="Count=2"/></state>
    <state name="Solo"><event time="0" call="Note(2)"/></state>
    <state name="Multi"><track x="7"/><event time="0" call="Note(3)"/></state>
  </Animator></node>)x");
  Animator* animator = node->Get<Animator>();
  RunSeconds(1);
  EXPECT_EQ(animator->CurrentState(), "Wait");
  animator->SetTrigger("go");
  RunSeconds(1);
  // The trigger leads from Wait to Gate, which plays its event at 0.5 and, as Count is not yet 2,
  // goes on to its next state.
  EXPECT_EQ(animator->CurrentState(), "Solo");

  animator->SetInteger("Count", 2);
  animator->Play("Gate");
  RunSeconds(1);
  EXPECT_EQ(node->Position().x, 7);

  animator->Play("Gate");
  // Short of the event at 0.5, so the jump to Solo leaves Gate's Note(1) unheard.
  RunSeconds(0.3);
  animator->Play("Solo");
  RunSeconds(1);
  // The first pass gives 1 and 2. The second gives 1 and 3, as the fulfilled condition goes before
  // next but still lets Gate play its event. The jump adds only Solo's 2.
  EXPECT_THAT(*node->Get<ClipListener>()->heard, ElementsAre(1, 2, 1, 3, 2));
  EXPECT_FALSE(animator->Play("Nowhere"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(AnimationTest, TheCheckNamesWhatIsWrongAndWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<track node="Ghost" x="1"/>)", "Ghost"},
      {R"(<track weight="1"/>)", "weight"},
      {R"(<track x="0: far"/>)", "far"},
      {R"(<track x="0: 0; 1: 1 Wobbly"/>)", "Wobbly"},
      {R"(<track x="1: 0; 0: 1"/>)", "back in time"},
      {R"(<event time="1" call="Nobody"/>)", "Nobody"},
      {R"(<transition to="Elsewhere"/>)", "Elsewhere"},
  };
  for (const auto& [content, complaint] : cases) {
    // Parsed outside the expectation: these templates are well formed, and it is Check that has to
    // find the fault.
    const TemplatePtr broken =
        Template::Parse(R"(<node><Animator><state name="A">)" + content + "</state></Animator></node>", "a.xml");
    EXPECT_THAT([&] { broken->Check(); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("a.xml:1"), HasSubstr(complaint))));
  }
}

TEST_F(AnimationTest, ATweenerWaitsPlaysBothWaysAndDisablesItself) {
  Node* node = Make(R"x(<node><ClipListener/><Panel/><TweenAlpha from="0" to="1" duration="0.5" style="PingPong"/>
    <TweenPosition to="100,0" delay="0.25" duration="1" onFinished="Note(1)"/></node>)x");
  TweenPosition* slide = node->Get<TweenPosition>();
  RunSeconds(0.75);
  // After the delay of 0.25 seconds the slide has run for 0.5 of its 1 second. The alpha has no
  // delay: 0.75 seconds are one and a half of its turns, so it is halfway back down.
  EXPECT_NEAR(node->Position().x, 50, 0.1);
  EXPECT_NEAR(node->Get<Panel>()->Alpha(), 0.5, 0.01);
  ASSERT_TRUE(RunUntil([&] { return !slide->IsEnabled(); }));
  EXPECT_EQ(node->Position().x, 100);

  slide->PlayReverse();
  RunSeconds(0.5);
  // The delay counts again on the way back, which leaves 0.25 seconds of movement from 100.
  EXPECT_NEAR(node->Position().x, 75, 0.1);
  slide->PlayForward();
  slide->ResetToBeginning();
  EXPECT_EQ(node->Position().x, 0);
  EXPECT_THAT(*node->Get<ClipListener>()->heard, ElementsAre(1));
}

TEST_F(AnimationTest, AnEmitterKeepsItsScheduleAndRestartsWhenEnabled) {
  Node* node = Make(
      R"(<node><ParticleEmitter sprite="fx_dot" delay="0.5" burst="4" rate="10.5" duration="1" life="2"/></node>)");
  const ParticleEmitter* emitter = node->Get<ParticleEmitter>();
  // The times add up to 0.4, 0.55, 2.05 and 3.55 seconds. The burst of 4 comes at 0.5, one second
  // at a rate of 10.5 adds 10 whole particles, and the last of them, born by 1.5, is gone by 3.5.
  for (const auto [seconds, count] : {std::pair(0.4, 0), {0.15, 4}, {1.5, 14}, {1.5, 0}}) {
    RunSeconds(seconds);
    EXPECT_EQ(emitter->ParticleCount(), count) << Time::Now();
  }
  EXPECT_FALSE(emitter->IsPlaying());
  node->SetActive(false);
  node->SetActive(true);
  RunSeconds(0.55);
  EXPECT_EQ(emitter->ParticleCount(), 4);
}

}  // namespace
}  // namespace fk
