/*
 * Checks the runner that plays tutorial steps in order, and then single steps on a real screen:
 * the mask with a hole, the pause, the dialog and the pointing hand. A step is begun, updated
 * until it is done, and repeated or sent back if it failed. The runner is tested with scripted
 * steps that write a trace, the others with taps and raycasts.
 */
#include "field/tutorial/tutorial_scene_state.h"
#include "field/tutorial/tutorial_steps.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

// Writes its name in capitals when begun and in small letters when updated. Each update plays one letter of its script:
// '.' goes on, 'd' is done, 'f' is done but fails.
class ScriptedStep : public ITutorialState {
 public:
  ScriptedStep(std::string& trace, char name, std::string script, int offset = 0)
      : m_trace(trace), m_name(name), m_script(std::move(script)), m_offset(offset) {}

  // An empty script is done as soon as it begins, without an update.
  bool isDone() const override { return m_script.empty() || m_outcome != '.'; }
  bool Fail() const override { return m_outcome == 'f'; }
  int failStateOffset() const override { return m_offset; }
  void Begin() override {
    m_trace += m_name;
    m_outcome = '.';
  }
  void Update() override {
    m_trace += static_cast<char>(std::tolower(m_name));
    m_outcome = m_script.at(m_updates++);
  }

 private:
  std::string& m_trace;
  char m_name;
  std::string m_script;
  int m_offset;
  // Begin does not reset this, so a repeated step goes on in its script where it failed.
  size_t m_updates = 0;
  char m_outcome = '.';
};

// Opens the runner's methods to the test and leaves the list of steps to be filled by AddState.
struct Lesson : TutorialSceneState {
  using TutorialSceneState::AddState;
  using TutorialSceneState::UpdateTutorialSequence;
  void SetTutorialStates() override {}
};

// A bar ends each frame. A is done at once, so B begins in the same frame. B fails in its second
// update and, with offset 0, begins again. D fails with offset -1, which goes back to C and then
// on to D. The last frame has no step left to run.
TEST(TutorialRunner, BeginsUpdatesAndRepeatsSteps) {
  std::string trace;
  Lesson lesson;
  lesson.AddState<ScriptedStep>(trace, 'A', "");
  lesson.AddState<ScriptedStep>(trace, 'B', ".fd");
  lesson.AddState<ScriptedStep>(trace, 'C', "");
  lesson.AddState<ScriptedStep>(trace, 'D', "fd", -1);
  for (Routine frames = lesson.UpdateTutorialSequence(); frames.Step();) trace += '|';
  EXPECT_EQ(trace, "ABb|b|Bb|CDd|CDd||");
}

class TutorialTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }
  // The hands are siblings of the mask, so the mask must have been created. Hidden ones are
  // included.
  static std::vector<Node*> Hands() {
    std::vector<Node*> hands = UIManager::GetCacheUI(ResourceId::TutorialFilterMask)->GetNode()->Parent()->Children();
    std::erase_if(hands, [](const Node* node) { return node->Name() != "TouchHelperIcon"; });
    return hands;
  }
};

TEST_F(TutorialTest, OnlyATapThroughTheHoleEndsTheWait) {
  Template::Parse(R"(<node name="Screen"><Widget name="Big" size="640,1136"><Button/></Widget></node>)")->Instantiate();
  // Centre and size are fractions of the 640 by 1136 screen, with height counted from the bottom:
  // 0.25 * 640 = 160 across and 0.25 * 1136 = 284 down.
  FilterMaskTutorialState step(Vec2(0.25f, 0.75f), Vec2(0.25f, 0.125f), false, true);
  step.Begin();
  // The hole spans 80 to 240 across and 213 to 355 down.
  for (const int x : {75, 160, 245}) {
    for (const int y : {208, 284, 360}) {
      if (x != 160 || y != 284) Play(fmt::format("tap {} {}", x, y));
    }
  }
  EXPECT_FALSE(step.isDone());
  Play("tap 85 350");
  EXPECT_TRUE(step.isDone());

  WaitIntervalTutorialState pause(0.5f);
  pause.Begin();
  // Raycast counts from the middle of the screen with y upwards, so this is the point 160,284 of
  // the taps above.
  EXPECT_EQ(Global<Input>().Raycast({-160, 284})->Name(), "TutorialFilterMask");
  RunUntil([&] { return pause.isDone(); });
  RunUntil([] { return Global<Input>().Raycast({-160, 284})->Name() == "Big"; });
}

// The next step waits for a tap through its hole; a second tap on the dialog, as it closes, is not that tap.
TEST_F(TutorialTest, ATapOnTheClosingDialogIsNotTheNextStepsTap) {
  Template::Parse(R"(<node name="Screen"><Widget name="Big" size="640,1136"><Button/></Widget></node>)")->Instantiate();
  DialogTutorialState dialog(Define::TutorialID::AREA_DESCRIPTION);
  dialog.Begin();
  Play("wait window TutorialDialog");
  const Vec2 ok = drive::ScreenRect(*drive::FindActive("TutorialDialog/Ok").at(0)).Center();
  // Turns a place counted from the middle into tap coordinates from the top left corner: 0,0
  // becomes 320,568.
  const std::string tapOk = fmt::format("tap {} {}", ok.x + kScreenSize.x / 2, kScreenSize.y / 2 - ok.y);
  Play("tap TutorialDialog/Ok");
  ASSERT_TRUE(dialog.isDone());
  FilterMaskTutorialState guidedTap(Vec2(0.5f, 0.5f), Vec2(0.2f, 0.1f), false, true);
  guidedTap.Begin();
  Play(tapOk);
  EXPECT_FALSE(guidedTap.isDone());
  Play("wait closed TutorialDialog\ntap 320 568");
  EXPECT_TRUE(guidedTap.isDone());
}

// Both requests come before a hand has appeared, and the later one wins. 0.875 * 640 - 320 = 240
// is the target; the mirrored hand stands 20 to its left, and the tolerance of 3 leaves room for
// its movement.
TEST_F(TutorialTest, ThereIsOneHandWhichTurnsAwayFromTheEdge) {
  using enum TouchHelperIconMgr::Mode;
  FilterTutorialMask::Cover(true);
  TouchHelperIconMgr::instance()->Play(WAIT, {{0.5f, 0.5f}}, 1);
  TouchHelperIconMgr::instance()->Play(VIBRATION, {{0.875f, 0.5f}}, 1);
  RunUntil([] { return !Hands().empty(); });
  m_play.RunSeconds(0.5);
  ASSERT_EQ(Hands().size(), 1u);
  EXPECT_EQ(Hands()[0]->Scale(), Vec2(-1, 1));
  EXPECT_NEAR(Hands()[0]->Position().x, 240 - 20, 3);
  TouchHelperIconMgr::instance()->Play(NONE, {}, 0);
  EXPECT_FALSE(Hands()[0]->IsActiveSelf());
}

TEST_F(TutorialTest, ADialogThatCannotBeShownIsPassedOver) {
  Play("allow error ダイアログ＃5");
  DialogTutorialState step(Define::TutorialID{5});
  step.Begin();
  // Besides being done, the step must leave nothing in the middle of the screen that would catch a
  // touch.
  RunUntil([&] { return step.isDone() && !Global<Input>().Raycast({}); });
}

}  // namespace
}  // namespace fk
