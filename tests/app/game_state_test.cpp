/*
 * Drives the game state machine through scene changes, tutorial steps, a missing manifest and
 * network changes. Three test states write their enter, exit and step into the global Script, and
 * the tests read those notes back in order. The fixture loads the start scene; ReachTitle waits
 * until its state has stepped, and clears the notes.
 */
#include "app/audio/audio_manager.h"
#include "app/state/game_state_hooks.h"
#include "app/state/game_state_mgr.h"
#include "app/state/loading_screen.h"
#include "tests/app/app_test.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Script {
  std::vector<std::string> notes;
  // Each runs once.
  Action onEnter, onExit, onStep;
};

// Only builds the action; the note is written when it is called.
Action Note(std::string what) {
  return Unowned([what] { Global<Script>().notes.push_back(what); });
}

class NotingState : public BaseState<GameStateMgr> {
  void Report(const char* what, Action& extra) {
    // typeid on *this gives the derived state's name, so that this one class serves all three.
    Note(what + TypeName(typeid(*this)))();
    // The hook is emptied before it runs: one that changes the state leads back into Report, and
    // would otherwise run again. An empty hook is called too.
    std::exchange(extra, nullptr)();
  }
  void OnEnter() override { Report("enter ", Global<Script>().onEnter); }
  void OnExit() override { Report("exit ", Global<Script>().onExit); }
  Routine OnUpdate() override {
    LoadingScreen::instance()->Hide();
    Report("step ", Global<Script>().onStep);
    co_return;
  }
};

class StartSceneState : public NotingState {};
class HomeSceneState : public NotingState {};
class MapSceneState : public NotingState {};
FK_STATE(StartSceneState);
FK_STATE(HomeSceneState);
FK_STATE(MapSceneState);

class GameStateTest : public AppTest {
 protected:
  GameStateTest() {
    // Reads the member at each call, so that a test can move the tutorial on while it runs.
    m_hooks.tutorialId = Unowned([this] { return m_tutorialId; });
    Global<World>().LoadScene(Define::Scene::START);
  }

  static GameStateMgr* Mgr() { return GameStateMgr::instance(); }
  static std::vector<std::string> TakeNotes() { return std::exchange(Global<Script>().notes, {}); }
  static Sprite* Curtain() { return Global<World>().Root()->Find("Curtain")->Get<Sprite>(); }
  static bool AreTouchesBlocked() { return Global<Input>().Raycast({0, 0}); }
  void ReachTitle() {
    RunSeconds(1);
    ASSERT_THAT(TakeNotes(), ElementsAre("enter StartSceneState", "step StartSceneState"));
  }

  GameStateHooks& m_hooks = Global<GameStateHooks>();
  Define::TutorialID m_tutorialId = Define::TutorialID::FINISH;
};

TEST_F(GameStateTest, ASceneChangesBehindTheCurtain) {
  ReachTitle();
  EXPECT_FALSE(AreTouchesBlocked());
  // Lasts 100 s, so only the scene change can have ended it by the check below.
  const Tween running = Tween::Delay(Mgr(), 100).Play();
  const Ref<State> title = Mgr()->MainFsm()->GetState<State>(GameStateDefine::StartSceneState);
  Mgr()->ChangeScene(Define::Scene::HOME, Note("loaded"), true);
  RunFrames(3);
  EXPECT_TRUE(AreTouchesBlocked());
  // The curtain already takes the touches, but the old state has not been left yet.
  EXPECT_THAT(TakeNotes(), IsEmpty());

  ASSERT_TRUE(RunUntil([] { return Global<World>().SceneName() == Define::Scene::HOME; }));
  EXPECT_EQ(Curtain()->GetColor(), Color::White());
  EXPECT_FALSE(running.IsActive());
  EXPECT_FALSE(title);
  RunSeconds(1);
  // The start state exits twice: before the callback, and again as the home state takes over.
  EXPECT_THAT(TakeNotes(), ElementsAre("exit StartSceneState", "loaded", "exit StartSceneState", "enter HomeSceneState",
                                       "step HomeSceneState"));
  EXPECT_TRUE(Mgr()->MainFsm()->IsPrevState(GameStateDefine::StartSceneState));
  EXPECT_FALSE(Curtain()->IsEnabled());
  EXPECT_EQ(m_server.RequestCount(kBundlePath), 1);
}

TEST_F(GameStateTest, DisplayStopsAFadeOutAndEachSceneCallbackRunsOnce) {
  // Waits until the fade-out is visibly under way, so that Display interrupts it.
  ASSERT_TRUE(
      RunUntil([] { return Global<World>().SceneName() == Define::Scene::START && Curtain()->Alpha() < 0.9f; }));
  LoadingScreen::instance()->Display();
  RunSeconds(1);
  EXPECT_TRUE(Curtain()->IsEnabled());
  EXPECT_EQ(Curtain()->Alpha(), 1);

  Mgr()->ChangeScene(Define::Scene::HOME, Note("first"));
  // Asked for in the same frame as the first; this scene wins, yet both callbacks run.
  Mgr()->ChangeScene(Define::Scene::MAP, Note("second"));
  RunSeconds(1);
  EXPECT_EQ(Global<World>().SceneName(), Define::Scene::MAP);
  Mgr()->GoToStartScene();
  RunSeconds(1);
  EXPECT_THAT(TakeNotes(), testing::AllOf(testing::Contains("first").Times(1), testing::Contains("second").Times(1)));
}

TEST_F(GameStateTest, AStateMayChangeTheStateFromItsOwnHooksAndRoutine) {
  ReachTitle();
  const Action toMap = [] { Mgr()->ChangeState(GameStateDefine::MapSceneState); };
  // A change asked for on exit loses to the one in progress, so home steps last; one asked for on
  // enter or in the step comes after it, so map does.
  const std::pair<Action*, const char*> cases[] = {{&Global<Script>().onExit, "step HomeSceneState"},
                                                   {&Global<Script>().onEnter, "step MapSceneState"},
                                                   {&Global<Script>().onStep, "step MapSceneState"}};
  for (const auto& [hook, lastNote] : cases) {
    *hook = toMap;
    Mgr()->ChangeState(GameStateDefine::HomeSceneState);
    RunFrames(3);
    EXPECT_EQ(TakeNotes().back(), lastNote);
  }
}

TEST_F(GameStateTest, WithoutAManifestThePlayerRetriesOrQuits) {
  std::vector<std::pair<Action, Action>> windows;
  // Keeps the two answers instead of showing a window, so that the test can choose one later.
  m_hooks.openYesNoWindow = Unowned([&](int, int, int, Action yes, Action no) { windows.emplace_back(yes, no); });
  // Nothing listens there.
  const std::string host = std::exchange(Global<Settings>().bundleHost, "127.0.0.1:1");
  RunSeconds(1);
  ASSERT_EQ(windows.size(), 1u);
  Global<Settings>().bundleHost = host;
  AssetBundleManager::SetSourceAssetBundleURL(Define::AssetBundle::URL());
  // The server can be reached now but drops every reply, so the retry fails too and the player is
  // asked again.
  m_server.DropReply(kBundlePath, server::LocalServer::kAlways);
  windows[0].first();
  RunSeconds(1);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  windows[1].second();
  // Only the flag is checked and the test runs on, so the same window's yes can still be tried
  // below.
  EXPECT_TRUE(Global<Application>().isQuitting);

  m_server.ClearFaults();
  windows[1].first();
  ReachTitle();
}

TEST_F(GameStateTest, MusicCrossFadesOverASceneChange) {
  ReachTitle();
  AudioManager::Play(Define::Sound::Title);
  RunSeconds(2);
  AudioManager::Play(Define::Sound::Home);
  Mgr()->ChangeScene(Define::Scene::HOME);
  ASSERT_TRUE(RunUntil([] { return Global<World>().SceneName() == Define::Scene::HOME; }));
  const std::multimap<std::string, float> fading = Heard();
  EXPECT_EQ(fading.size(), 2u);
  for (const auto& [clip, volume] : fading) EXPECT_TRUE(volume > 0 && volume < 1) << clip << " at " << volume;

  RunSeconds(1.5);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm002", 1)));
}

TEST_F(GameStateTest, AnUnfinishedTutorialChoosesTheScene) {
  ReachTitle();
  m_tutorialId = Define::TutorialID::AREA_CAPTURE;
  Mgr()->ChangeScene(Define::Scene::HOME);
  RunSeconds(1);
  // With the tutorial unfinished, the request for the home scene changes nothing: no state is left
  // or entered.
  EXPECT_THAT(TakeNotes(), IsEmpty());

  std::vector<std::string> blocks, selected;
  // Replies with whatever blocks holds at the time: nothing for the first change, four ids for the
  // second, of which the third is selected.
  m_hooks.requestHomeBlocks = Unowned([&](const auto& reply) { reply(blocks); });
  m_hooks.selectBlockInHome = Unowned([&](const std::string& id) { selected.push_back(id); });
  Mgr()->ChangeTutorialScene();
  RunSeconds(1);
  EXPECT_EQ(Global<World>().SceneName(), Define::Scene::MAP);

  blocks = {"a", "b", "c", "d"};
  m_tutorialId = Define::TutorialID::AREA_DESCRIPTION;
  Mgr()->ChangeTutorialScene();
  RunSeconds(1);
  EXPECT_EQ(Global<World>().SceneName(), Define::Scene::HOME);
  EXPECT_THAT(selected, ElementsAre("c"));
}

TEST_F(GameStateTest, AReachabilityIsReportedOnceItHasHeldForThreeSeconds) {
  using enum NetworkReachability;
  ReachTitle();
  std::vector<NetworkReachability> reported;
  Mgr()->onNetworkChange += Unowned([&](NetworkReachability status) { reported.push_back(status); });
  // The first loss, 2.9 s, falls short and is not reported; the spells of 10 s and 3.1 s are.
  const std::pair<NetworkReachability, double> spells[] = {
      {NotReachable, 2.9}, {ReachableViaLocalAreaNetwork, 10}, {NotReachable, 3.1}};
  for (const auto& [status, seconds] : spells) {
    Global<Platform>().SetReachability(status);
    RunSeconds(seconds);
  }
  EXPECT_THAT(reported, ElementsAre(ReachableViaLocalAreaNetwork, NotReachable));
}

}  // namespace
}  // namespace fk
