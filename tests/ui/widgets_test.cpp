/*
 * Puts single widgets on the screen, from a small XML template or on a bare node, and drives them
 * with script steps, taps or plain frames. The fixture signs the player in before each test, and
 * the template tests then fetch components from the node to compare what they show. Odd input is
 * mixed with the ordinary kind, such as targets past the end, unknown sprites and a time scale of
 * 0. Expected numbers mostly follow from the sizes and speeds written in the same test.
 */
#include "tests/support/game_test.h"
#include "ui/framework/loading/build_manifest_info.h"
#include "ui/framework/loading/sound_load_monitor.h"
#include "ui/framework/widgets/easing_animation.h"
#include "ui/framework/widgets/influence_widgets.h"
#include "ui/framework/widgets/show_fps.h"
#include "ui/framework/widgets/ui_gauge.h"
#include "ui/framework/widgets/ui_long_press_trigger.h"
#include "ui/framework/widgets/ui_sprite_animation_3d.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {
namespace {

class WidgetsTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }
  static Node* Make(std::string_view xml) { return Template::Parse(xml)->Instantiate(); }
};

TEST_F(WidgetsTest, AGaugeGlidesAtItsRateHoweverOftenItIsSet) {
  Node* node = Make(R"(<use piece="gauge" value="0" speed="0.5"/>)");
  auto* gauge = node->Get<UIGauge>();
  const auto* bar = node->Get<ProgressBar>();
  gauge->SetTargetValue(1);
  gauge->SetImmediateValue(0);
  // Setting the gauge three times in a row must neither restart nor hasten the glide: from 0 at
  // 0.5 a second it stands near 0.5 after one second. Hiding the node then completes the glide at
  // once, and the target of 1.5 shows as 1.
  gauge->SetTargetValue(1.5f);
  Play("wait 1");
  EXPECT_NEAR(bar->Value(), 0.5f, 0.03f);
  node->SetActive(false);
  EXPECT_EQ(bar->Value(), 1);

  node->SetActive(true);
  // The maximum comes before the value, so 4 and 1 mean a quarter. Gliding from 1 to 0.25 at 0.5 a
  // second takes 1.5 seconds, which the wait of 2 covers. With a maximum of 0 the bar is expected
  // full, and with true as the last argument it changes without a frame in between.
  UIUtility::SetGauge(gauge, 4, 1, false);
  Play("wait 2");
  EXPECT_EQ(bar->Value(), 0.25f);
  UIUtility::SetGauge(gauge, 0, 5, true);
  EXPECT_EQ(bar->Value(), 1);
}

TEST_F(WidgetsTest, TabsWrapAndSurviveAnIndexOutsideTheList) {
  Node* node = Make(R"(<use piece="toggle" label="On" offLabel="Off"/>)");
  auto* tabs = node->Get<UITabContents>();
  Play("tap Toggle\nexpect text Toggle On");
  // Index 2 lies past the two tabs, so the index stays at 1 and the next tap wraps to 0. After the
  // negative index a valid one must still work.
  tabs->UpdateTabContents(2);
  EXPECT_EQ(tabs->TabIndex(), 1);
  Play("tap Toggle\nexpect text Toggle Off");
  tabs->SetTabIndex(-7);
  tabs->UpdateTabContents(1);
  EXPECT_TRUE(node->Find("On")->IsActiveSelf());
}

TEST_F(WidgetsTest, ALongPressFiresOnceInPlaceOfTheTap) {
  Node* node = Make(R"(<use piece="button" sound=""><UILongPressTrigger/></use>)");
  std::string heard;
  node->Get<Button>()->onTap += Unowned([&] { heard += "tap "; });
  node->Get<UILongPressTrigger>()->onLongPress += Unowned([&] { heard += "long "; });
  // Holding for 0.4 seconds is still a tap, while 2 seconds give the long press alone. A finger
  // that slides 25 units and then rests for a second also ends as a tap.
  const std::pair<const char*, const char*> cases[] = {
      {"press Button 0.4", "tap "},
      {"press Button 2", "long "},
      {"finger down 320 568\nfinger move 345 568\nwait 1\nfinger up", "tap "},
  };
  for (const auto& [steps, expected] : cases) {
    Play(steps);
    // Taking the text out empties it for the next case, so a late second call would show up there.
    EXPECT_EQ(std::exchange(heard, ""), expected) << steps;
  }
}

TEST_F(WidgetsTest, TheFillerStartsAtTheFirstCellsCorner) {
  const Node* scroll = Make(R"(<node name="Scroll"><ScrollView size="400,300"/>
      <UIScrollViewContentDummy m_contentGrid="Grid"/><Grid name="Grid" at="10,20" cell="130,150"/></node>)");
  // The first cell is centred on 10,20 and measures 130 by 150, so its left edge is 10 - 65 = -55
  // and its top 20 + 75 = 95. From that corner the scroll view's 400 by 300 reach to 345 and down
  // to -205.
  EXPECT_EQ(scroll->Find("ScrollViewDummy")->Get<Widget>()->WorldRect(), (Rect{-55, -205, 345, 95}));
}

TEST_F(WidgetsTest, TheFirstRowOfATableWinsAndAMissChangesNothing) {
  Node* node =
      Make(R"(<Sprite name="Mark"><UISwichSpriteNameByInfluence m_influenceSprites="1:egg 1:ring"/></Sprite>)");
  // Influence 1 has two rows and takes the first. Influence 2 has none, so it must come second to
  // show that the earlier sprite stays.
  for (const int influence : {1, 2}) {
    UIUtility::SafeSwitchSpriteName(node->Get<UISwichSpriteNameByInfluence>(), influence);
    EXPECT_EQ(node->Get<Sprite>()->SpriteName(), "egg");
  }
}

TEST_F(WidgetsTest, AnEasingRunBeginsAndEndsExactly) {
  Component* host = Node::Create("Host")->Add<Component>();
  std::vector<float> values;
  int ends = 0;
  const EasingAnimation::Loop note = Unowned([&](float value) { values.push_back(value); });
  const Action end = Unowned([&] { ++ends; });
  host->StartRoutine(EasingAnimation{.Duration = 0}.StartAnimation(note, end));
  host->StartRoutine(EasingAnimation{.Delay = 0.2f}.StartAnimationReverse(note, end));
  // Starting the runs must not call back yet. Both share the same callbacks, so the single end
  // counted later means that just one of the two reports it.
  EXPECT_TRUE(values.empty());
  Play("wait 2");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(values.front(), 1);
  // The value fits 1 - (3t² - 2t³) at t = 0.75, which is step 45 of a one-second run at 60 frames
  // a second.
  EXPECT_NEAR(values.at(45), 0.15625f, 1e-3f);
  EXPECT_EQ(values.back(), 0);
}

TEST_F(WidgetsTest, ASlicedMeshKeepsItsBordersAndIgnoresWhatItCannotUse) {
  Node* node = Make(R"(<UISprite3D name="Mesh" scale="180,90" m_spriteName="round_rect" m_spriteType="Sliced"
                                   m_fillCenter="false" m_pivot="TopLeft"/>)");
  auto* sprite = node->Get<UISprite3D>();
  Play("wait 0.1");
  // Neither a scale of 0 nor an unknown sprite name may disturb the mesh already built, which is
  // why the checks below still expect the first one.
  node->SetScale(0);
  sprite->SetSpriteName("no_such_sprite");
  Play("wait 0.1");
  // Nine slices without the centre leave 8 quads of 6 indices. On a scale of 180 by 90, the
  // position 0.1,-0.2 is 18 units in from both edges, measured from the top left pivot.
  EXPECT_EQ(sprite->GetMesh().triangles.size(), 8u * 6);
  EXPECT_LT(glm::distance(sprite->GetMesh().vertices[5].position, Vec2(0.1f, -0.2f)), 1e-5f);

  auto* book = node->Add<UISpriteAnimation3D>();
  book->SetNamePrefix("class_");
  book->SetLoop(false);
  Play("wait 1");
  // Without a loop the animation rests on class_3. The node had a scale of 0 and a sliced type
  // before, so the animation itself must have set the simple type and the size of 48.
  EXPECT_EQ(sprite->SpriteName(), "class_3");
  EXPECT_EQ(sprite->Type(), UISprite3D::SpriteType::Simple);
  EXPECT_EQ(node->Scale(), Vec2(48, 48));
}

TEST_F(WidgetsTest, TheSoundMonitorWaitsForAllAndReportsAnyFailure) {
  for (const bool losesPlayer : {true, false}) {
    Node* node = Make(R"(<node name="Sounds"><SoundLoadMonitor m_objects="A B Silent ."/>
        <OnEnableAndPlaySound name="A" m_playSound="GetCoin"/><OnEnableAndPlaySound name="B" m_playSound="BlockClear"/>
        <OnEnableAndPlaySound name="Silent"/></node>)");
    std::string outcome;
    node->Get<SoundLoadMonitor>()->LoadSounds(Unowned([&] { outcome += "done"; }),
                                              Unowned([&] { outcome += "error"; }));
    // B vanishes after loading has begun. The error must still wait until A has finished, and the
    // player without a sound must not hold up the good run.
    if (losesPlayer) node->Find("B")->Destroy();
    RunUntil([&] { return !outcome.empty(); });
    EXPECT_EQ(outcome, losesPlayer ? "error" : "done");
    EXPECT_TRUE(node->Find("A")->Get<OnEnableAndPlaySound>()->IsLoadCompleted());
  }
}

TEST_F(WidgetsTest, TheFrameRateIsTheRealOneAtAnyTimeScale) {
  Node::Create("Fps")->Add<ShowFPS>();
  Time::SetScale(0.5f);
  Play("expect text Fps 60");
}

TEST_F(WidgetsTest, TheFrameRateSkipsFramesThatTakeNoTime) {
  const Label* label = Node::Create("Fps")->Add<ShowFPS>()->GetNode()->GetOrAdd<Label>();
  // Frames at scale 0 add no game time, so they must not put a figure on the label; the first text
  // to appear has to be 60 already.
  Time::SetScale(0);
  for (int frame = 0; frame < 3; ++frame) m_play.RunFrame();
  Time::SetScale(1);
  RunUntil([&] { return !label->Text().empty(); });
  EXPECT_EQ(label->Text(), "60");
}

TEST_F(WidgetsTest, ABuildManifestIsReadLeniently) {
  const auto info =
      BuildManifestInfo::Parse(R"({"buildNumber": 7, "scmBranch": null, "x": {}, "localBundles": ["a"]})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->buildNumber, "7");
  EXPECT_THAT(info->localBundles, testing::ElementsAre("a"));
  // A document that is cut short, is not an object or has a number for its bundle list gives no
  // result at all, unlike the null, the unknown key and the numeric build number above.
  for (const char* broken : {"{", "[]", R"({"localBundles": 1})"}) EXPECT_FALSE(BuildManifestInfo::Parse(broken));
}

}  // namespace
}  // namespace fk
