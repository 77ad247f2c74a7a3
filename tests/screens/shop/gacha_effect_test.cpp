/*
 * Plays the effect that follows a gacha draw and checks its light, emblem, letters and the states
 * its animator passes through. The scene tests make a real draw, change to the effect scene and
 * steer it with scripted taps, then wait for a state name or for a log line that names an
 * animation event. The fixture gathers log lines and states in the background, so a test can also
 * ask what happened between two steps. The light and emblem tests call static functions and need
 * no scene.
 */
#include "app/state/game_state_mgr.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "model/account/user_model.h"
#include "model/master/monster_master_model.h"
#include "model/shop/gacha_model.h"
#include "screens/shop/gacha_effect/gacha_scene_effect.h"
#include "tests/support/game_test.h"
#include "ui/framework/widgets/ui_tab_contents.h"
#include "ui/framework/windows/delivery_data_manager.h"

namespace fk {
namespace {

using LightColor = GachaSceneEffect::LightColorEnum;

constexpr int kCoinGacha = 3;
// One species for each attribute. The table of light colours relies on the master data giving each
// id the attribute in its name.
constexpr int kFire = 1100011, kWood = 1200011, kWater = 1300011, kLight = 1400011, kDark = 1500011;

class GachaEffectTest : public GameTest {
 protected:
  void SetUp() override {
    SignIn();
    m_play.onLog += Unowned([this](std::string_view line) { m_log.emplace_back(line); });
    m_play.onTimePassed += Unowned([this] {
      // Until DrawAndEnter has found the effect there is no animator to ask, so frames before that
      // record nothing.
      if (m_effect) m_states.emplace(State());
    });
  }

  // Draws for real, and enters the effect as the gacha screens do after a draw.
  void DrawAndEnter(int count) {
    bool isDrawn = false;
    GachaModel::GetModel()->RequestDrawGacha(kCoinGacha, count, Unowned([&](const auto&) { isDrawn = true; }));
    RunUntil([&] { return isDrawn; });
    // The delivery data is set before the scene change, so that it is in place whenever the new
    // scene looks for it.
    DeliveryDataManager::instance()->SetDeliveryData(DeliveryDataManager::DeliveryKey::EffectSceneState,
                                                     EffectSceneDeliveryData{});
    GameStateMgr::instance()->ChangeScene("EffectScene");
    // The wait for the centre node comes before the lookup, because at(0) needs an active effect
    // to be there already.
    Play("wait scene EffectScene\nwait node GachaSceneEffect/Center");
    m_effect = drive::FindActive("GachaSceneEffect").at(0)->Get<GachaSceneEffect>();
  }

  Animator& EffectAnimator() const { return *m_effect->GetNode()->Get<Animator>(); }
  std::string_view State() const { return EffectAnimator().CurrentState(); }
  // Compares only the current state. A script played between two of these calls must be short
  // enough that the awaited state has not come and gone.
  void WaitForState(std::string_view state) {
    RunUntil([&] { return State() == state; });
  }
  int Tab(const char* path) const { return m_effect->GetNode()->Find(path)->Get<UITabContents>()->TabIndex(); }
  // Searches for part of a line in everything logged since SetUp or the last clear of m_log. A
  // test that plays the effect twice must clear it, or the first run's lines answer for the
  // second.
  bool Logged(std::string_view text) const {
    return std::ranges::any_of(m_log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Each letter's text and place, shown or not.
  struct Letter {
    std::string text;
    float x = 0;
    // The places are compared exactly, without a tolerance, so the expected values must be ones a
    // float holds exactly.
    bool operator==(const Letter&) const = default;
    friend void PrintTo(const Letter& letter, std::ostream* out) { *out << letter.text << " at " << letter.x; }
  };
  std::vector<Letter> Letters() const {
    std::vector<Letter> letters;
    for (Node* letter : m_effect->GetNode()->Find("Name/Letters")->Children()) {
      letters.push_back({letter->GetInChildren<Label>()->Text(), letter->Position().x});
    }
    return letters;
  }
  int ShownLetters() const {
    const auto children = m_effect->GetNode()->Find("Name/Letters")->Children();
    // Counts each letter's own switch and not that of its parents, so hiding the whole name would
    // not change the result.
    return static_cast<int>(std::ranges::count_if(children, &Node::IsActiveSelf));
  }

  Ref<GachaSceneEffect> m_effect;
  std::vector<std::string> m_log;
  // Every state of the animator that a frame has ended in.
  std::set<std::string, std::less<>> m_states;
};

TEST_F(GachaEffectTest, TheLightTakesTheColourOfTheDrawnAttributes) {
  // The commonest attribute gives the colour, and no results at all give red. One light, dark or
  // unknown species outweighs any majority: two water, one fire and one dark make a rainbow, not
  // blue. In the fifth row fire is counted twice against one wood and one water, so red wins
  // although wood came first.
  const struct {
    std::vector<int> species;
    LightColor color;
  } cases[] = {
      {{}, LightColor::Red},
      {{kWater}, LightColor::Blue},
      {{kFire, kWood, kWood}, LightColor::Green},
      {{kFire, kWood}, LightColor::Red},  // a tie goes to the first seen
      {{kWood, kFire, kWater, kFire}, LightColor::Red},
      {{kWater, kWater, kFire, kDark}, LightColor::Rainbow},
      {{kLight}, LightColor::Rainbow},
      {{kFire, kFire, kLight}, LightColor::Rainbow},
      {{9999999}, LightColor::Rainbow},  // no master row, so no known attribute
  };
  for (const auto& [species, color] : cases) {
    std::vector<ResponseGachaDrawResultData> results;
    for (int id : species) results.push_back({id, false});
    EXPECT_EQ(GachaSceneEffect::GetLightColorType(results), color) << testing::PrintToString(species);
  }
}

TEST_F(GachaEffectTest, TheEmblemIsThatOfThePlayersInfluence) {
  using enum GachaSceneEffect::SymbolEnum;
  // Influences 1 to 3 have an emblem; the ids just outside that range, 0 and 4, must give none.
  const std::pair<int, GachaSceneEffect::SymbolEnum> cases[] = {
      {0, None}, {1, Bear}, {2, Dragon}, {3, Bird}, {4, None}};
  for (const auto& [influence, symbol] : cases) {
    UserModel::GetModel()->UpdateSelfInfluenceId(influence);
    EXPECT_EQ(GachaSceneEffect::GetMyInfluenceSymbol(), symbol) << influence;
  }
}

TEST_F(GachaEffectTest, ASingleDrawPlaysFromTheGateToTheResultWindow) {
  DrawAndEnter(1);
  // This refers to the model's own record of the last draw, so no second draw may be made while it
  // is in use.
  const auto& results = GachaModel::GetModel()->LastReceivedLotteryInfo()->DrawResults;
  const std::string name = MonsterMasterModel::GetModel()->GetData(results.at(0).MonsterId)->Name;
  // The parameter picks the animator's path: 1 for a single draw, and 2 for the tenfold draw of
  // the next test.
  EXPECT_EQ(EffectAnimator().GetInteger("StateParam"), 1);
  EXPECT_EQ(Tab("Gate/Emblem/Symbol"), 1);  // the veteran is red: the bear
  EXPECT_EQ(Tab("Aura"), 0);
  EXPECT_EQ(State(), "Gate_Idle");
  // There is one letter node for each character, not each byte, and they exist from the start,
  // still hidden.
  ASSERT_EQ(static_cast<int>(Letters().size()), static_cast<int>(CountCharacters(name)));
  EXPECT_EQ(ShownLetters(), 0);
  Play("wait 1\nscreenshot gate");
  // The gate stays idle after the wait, so it does not open until the centre is tapped.
  EXPECT_EQ(State(), "Gate_Idle");

  Play("tap GachaSceneEffect/Center\nwait gone GachaSceneEffect/Center\nwait node GachaSceneEffect/Skip");
  EXPECT_EQ(State(), "Gate_StandBy");
  WaitForState("Egg_Delivery");
  Play("wait 0.62\nscreenshot egg_lands");
  WaitForState("Egg_Charge");
  // The aura is still on its first tab when the charge begins and takes the draw's colour during
  // it. The enum value serves as the tab index, so the two must keep the same order.
  EXPECT_EQ(Tab("Aura"), 0);
  Play("wait 1.6\nscreenshot light");
  EXPECT_EQ(Tab("Aura"), static_cast<int>(GachaSceneEffect::GetLightColorType(results)));
  WaitForState("Egg_Hatch");
  Play("wait 0.95\nscreenshot hatching\nwait 0.45\nscreenshot hatched\nwait 1.1\nscreenshot letters");
  WaitForState("Solo_Finalize");
  EXPECT_EQ(ShownLetters(), static_cast<int>(Letters().size()));
  RunUntil([&] { return Logged("AnimEvent_OpenGachaResultWindow() : "); });
  Play("wait gone GachaSceneEffect/Skip\nwait 0.5\nscreenshot monster");
  // Neither event name is contained in the other, because of the "Multi" in the middle, so this
  // search cannot be met by the single window's line.
  EXPECT_FALSE(Logged("AnimEvent_OpenMultiGachaResultWindow"));
  EXPECT_TRUE(Logged("AnimEvent_EndSceneEffectEvent()"));
}

TEST_F(GachaEffectTest, ASkippedTenfoldDrawEndsAtOnceAndOpensTheMultipleResults) {
  DrawAndEnter(10);
  EXPECT_EQ(EffectAnimator().GetInteger("StateParam"), 2);
  Play(R"(expect count GachaSceneEffect/Skip 0
          tap GachaSceneEffect/Center
          wait 1
          screenshot gate_opening
          wait node GachaSceneEffect/EggRain
          wait 0.4
          screenshot egg_rain
          tap GachaSceneEffect/Skip)");
  // No wait stands between the tap and this check: a skip must jump to the last state at once,
  // with all the letters shown.
  EXPECT_EQ(State(), "Multi_Finalize");
  EXPECT_EQ(ShownLetters(), static_cast<int>(Letters().size()));
  RunUntil([&] { return Logged("AnimEvent_OpenMultiGachaResultWindow() : "); });
  Play("wait gone GachaSceneEffect/Skip\nexpect count GachaSceneEffect/Gate 0\nexpect count GachaSceneEffect/Egg 0");
  Play("wait 0.5\nscreenshot skipped");
  EXPECT_EQ(Tab("Aura"), static_cast<int>(GachaSceneEffect::GetLightColorType(
                             GachaModel::GetModel()->LastReceivedLotteryInfo()->DrawResults)));
  EXPECT_FALSE(Logged("AnimEvent_OpenGachaResultWindow"));
}

TEST_F(GachaEffectTest, EachSizeOfDrawEndsInItsOwnFinish) {
  const struct {
    int count;
    bool skips;
    const char* finish;
    const char* opening;
  } cases[] = {
      {1, true, "Solo_Finalize", "AnimEvent_OpenGachaResultWindow() : "},
      {10, false, "Multi_Finalize", "AnimEvent_OpenMultiGachaResultWindow() : "},
  };
  for (const auto& [count, skips, finish, opening] : cases) {
    SCOPED_TRACE(count);
    // Without this the second case would see the log lines and states of the first.
    m_log.clear();
    m_states.clear();
    DrawAndEnter(count);
    Play("tap GachaSceneEffect/Center");
    if (skips) Play("tap GachaSceneEffect/Skip");
    WaitForState(finish);
    RunUntil([&] { return Logged(opening) && Logged("AnimEvent_EndSceneEffectEvent()"); });
    EXPECT_EQ(ShownLetters(), static_cast<int>(Letters().size()));
    // The skipped single draw passes through neither state, while the tenfold draw that is played
    // out passes through both the egg rain and the hatching.
    EXPECT_EQ(m_states.contains("Multi_EggRain"), count == 10 && !skips);
    EXPECT_EQ(m_states.contains("Egg_Hatch"), !skips);
  }
}

TEST_F(GachaEffectTest, ASkipBeforeTheCentreIsTouchedIsNotOffered) {
  DrawAndEnter(1);
  Play("expect count GachaSceneEffect/Skip 0\nwait 3");
  EXPECT_EQ(State(), "Gate_Idle");
  // The count above is taken before the wait; the log covers the time during it, so the button was
  // not enabled in between either.
  EXPECT_FALSE(Logged("AnimEvent_EnableSkipButton"));
}

// The result window asks for this for every monster new to the player.
TEST_F(GachaEffectTest, ANewMonsterIsPresentedWithItsNameLetterByLetter) {
  DrawAndEnter(1);
  // Skipping is the quick way to the end of the draw's own effect, which must be over before a new
  // monster is asked for.
  Play("tap GachaSceneEffect/Center\ntap GachaSceneEffect/Skip");
  RunUntil([&] { return Logged("AnimEvent_EndSceneEffectEvent()"); });

  // Letters stand 52 apart, centred on 0. Five of them start at -(5 - 1) / 2 * 52 = -104, and two
  // stand at -26 and 26.
  const struct {
    std::string name;
    std::vector<Letter> letters;
  } cases[] = {
      {"モンスター", {{"モ", -104}, {"ン", -52}, {"ス", 0}, {"タ", 52}, {"ー", 104}}},
      {"Ab", {{"A", -26}, {"b", 26}}},
      {"", {}},
  };
  for (const auto& [name, letters] : cases) {
    SCOPED_TRACE(name);
    int completions = 0;
    m_effect->StartGetNewMonsterState(kWood, name, Unowned([&] { ++completions; }));
    EXPECT_EQ(State(), "New_EggScene");
    EXPECT_EQ(Letters(), letters);
    // An empty name has no first letter to wait for, but the presentation must still run to its
    // end and report.
    if (!letters.empty()) {
      RunUntil([&] { return ShownLetters() == 1; });
      if (name == "モンスター") Play("screenshot new_monster_letters");
    }
    RunUntil([&] { return completions > 0; });
    EXPECT_EQ(State(), "New_Finalize");
    EXPECT_EQ(ShownLetters(), static_cast<int>(letters.size()));
    // The completion is counted rather than flagged, so that a second call during this extra wait
    // would show.
    Play("wait 1");
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(GachaEffectTest, TheLettersComeInTurnAndThenHopInTurn) {
  DrawAndEnter(1);
  Play("tap GachaSceneEffect/Center\ntap GachaSceneEffect/Skip");
  RunUntil([&] { return Logged("AnimEvent_EndSceneEffectEvent()"); });
  double start = 0;
  // The times below are measured from the event that starts the name animation, not from the
  // request, which has the egg scene before it.
  m_play.onLog += Unowned([&](std::string_view line) {
    if (line.find("AnimEvent_StartMonsterNameAnimation") != line.npos) start = Time::Now();
  });
  m_effect->StartGetNewMonsterState(kWood, "モンスター", nullptr);
  RunUntil([&] { return start > 0; });

  constexpr double kFrame = 1.0 / 30;
  const auto letters = m_effect->GetNode()->Find("Name/Letters")->Children();
  for (int shown = 1; shown <= 5; ++shown) {
    RunUntil([&] { return ShownLetters() == shown; });
    // Five letters share 0.8333333 seconds, so the third is due at 0.5. One frame of tolerance is
    // allowed, because a change can only be seen at a frame.
    EXPECT_NEAR(Time::Now() - start, shown * 0.8333333 / 5, kFrame) << shown;
  }
  for (int hop = 1; hop <= 5; ++hop) {
    const Animation& letter = *letters[hop - 1]->Get<Animation>();
    RunUntil([&] { return letter.IsPlaying("jump"); });
    // The hops begin after the last letter is in: the first is due at 1.1 seconds and the fifth at
    // 1.5.
    EXPECT_NEAR(Time::Now() - start, 1.0 + hop * 0.1, kFrame) << hop;
  }
}

TEST_F(GachaEffectTest, ASkipEndsTheNewMonsterPresentation) {
  DrawAndEnter(1);
  Play("tap GachaSceneEffect/Center\ntap GachaSceneEffect/Skip\nwait node GachaResultWindow/Phase/End");
  // The result window has presented what it had, and steps aside for one more.
  drive::FindActive("GachaResultWindow").at(0)->SetActive(false);
  bool isDone = false;
  m_effect->StartGetNewMonsterState(kFire, "Emberkit", Unowned([&] { isDone = true; }));
  Play("tap GachaSceneEffect/Skip");
  EXPECT_EQ(State(), "New_Finalize");
  RunUntil([&] { return isDone; });
  // All eight letters of "Emberkit" are shown although the skip cut their animation short, and the
  // completion is still called.
  EXPECT_EQ(ShownLetters(), 8);
}

TEST_F(GachaEffectTest, WithoutAnAnimatorANewMonsterIsDoneAtOnce) {
  // The node holds the effect alone. With no animator to play, the completion must come within the
  // call itself, as no frame is run before the check.
  Node* node = Template::Parse("<node><GachaSceneEffect/></node>", "bare effect")->Instantiate();
  auto* effect = node->Get<GachaSceneEffect>();
  bool isDone = false;
  effect->StartGetNewMonsterState(kFire, "Emberkit", Unowned([&] { isDone = true; }));
  EXPECT_TRUE(isDone);
}

}  // namespace
}  // namespace fk
