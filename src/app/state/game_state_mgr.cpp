/*
 * Brings the game up and then keeps it running. Init prepares the UI root, the state machine and
 * audio, waits for the bundle manifest, and starts the battle server last; Update then serves the
 * battle server, watches the network and steps the machine. Work of higher layers goes through
 * GameStateHooks, which must be filled in before Init. ChangeScene is held back by the tutorial,
 * while ChangeTutorialScene and GoToStartScene go to the machine directly.
 */
#include "app/state/game_state_mgr.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "app/core/logger.h"
#include "app/state/game_state_hooks.h"
#include "app/widgets/status_bar_hidden.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace fk {
namespace {

constexpr int kErrorTexts = 999999;
constexpr int kErrorTitle = 1;
constexpr int kManifestFailed = 102;
constexpr float kNetworkSettleSeconds = Define::BattleServer::NETWORK_CHANGE_TIMEOUT_MILLISEC / 1000.f;

constexpr std::pair<const char*, const char*> kLogTags[] = {
    {"ab", "[AssetBundleManager] "},   {"aws", "[AWS] "},   {"fsm", "[FSM] "},       {"server req", "[Server REQ] "},
    {"server resp", "[Server RESP] "}, {"json", "[json] "}, {"webapi", "[WebAPI] "}, {"sound", "[Sound] "}};

constexpr std::string_view kScenesOpenDuringTutorial[] = {
    Define::Scene::DEBUG_TOP, Define::Scene::START, Define::Scene::INITIAL_SETTINGS, Define::Scene::ASSET_DOWNLOAD};

const GameStateHooks& Hooks() { return Global<GameStateHooks>(); }

}  // namespace

Routine GameStateMgr::Init() {
  if (m_isInit) co_return;
  // The logger stays as it is: off, unless the command line turned it on.
  for (const auto& [tag, prefix] : kLogTags) Logger::ConfigureTagDisplay(tag, prefix, "");
  Resources::Load<StatusBarHidden>(StatusBarHidden::kAssetName);
  // Comes before the download, whose failure opens a window.
  Hooks().initUiRoot();
  // m_isInit is set only at the very end, so a machine may already exist here; it is kept along
  // with its current state.
  if (!m_mainFsm) m_mainFsm = std::make_unique<Machine>(this);
  AudioManager::instance()->Create();
  co_await DownloadManifestOrQuit();
  Hooks().initBattleServer([](const std::string& message) { Logger::Error("server resp", message); });
  m_isInit = true;
}

Routine GameStateMgr::DownloadManifestOrQuit() {
  AssetBundleManager::Init();
  while (true) {
    AssetBundleManager::Reset();
    AssetBundleManager::DownloadManifest(AssetBundles::Utility::GetPlatformName());
    co_await Until([] { return !AssetBundleManager::IsLoading(); });
    if (AssetBundleManager::AssetBundleManifestObject()) co_return;

    // Yes sets the flag and the loop tries again from Reset. No quits the application and leaves
    // the flag unset, so Init does not go on without a manifest.
    Flag retry;
    Hooks().openYesNoWindow(kErrorTexts, kErrorTitle, kManifestFailed, retry.Setter(),
                            [] { Global<Application>().Quit(); });
    co_await retry;
  }
}

void GameStateMgr::ChangeScene(const std::string& sceneName, Action onLoaded, bool isWhiteFade) {
  const bool isAlwaysOpen = std::ranges::count(kScenesOpenDuringTutorial, sceneName) > 0;
  // The refusal is silent, and onLoaded is dropped without being run.
  if (!isAlwaysOpen && Hooks().tutorialId() != Define::TutorialID::FINISH) return;
  Logger::Debug("ChangeScene: " + sceneName);
  m_mainFsm->ChangeScene(sceneName, std::move(onLoaded), isWhiteFade);
}

std::string GameStateMgr::GetTutorialScene() {
  using enum Define::TutorialID;
  switch (Hooks().tutorialId()) {
    case WELCOME:
    case AREA_DESCRIPTION:
    case FINISH: return Define::Scene::HOME;
    case AREA_CAPTURE: return Define::Scene::MAP;
    case MONSTER_ARRANGEMENT:
    case MONSTER_MOVE:
    case BATTLE_CHAIN:
    case BATTLE_BOX_FIGHT: return Define::Scene::FIELD_TUTORIAL;
  }
  // Reached only for an id that the switch does not name.
  return Define::Scene::START;
}

void GameStateMgr::ChangeTutorialScene() {
  const std::string sceneName = GetTutorialScene();
  if (sceneName == Global<World>().SceneName()) return;
  Logger::Debug("ChangeTutorialScene: " + sceneName);
  // Calls the machine rather than this class's ChangeScene, which would refuse the home, map and
  // field scenes while the tutorial is unfinished.
  if (Hooks().hasPlayingBlock()) return m_mainFsm->ChangeScene(sceneName);

  Hooks().requestHomeBlocks(Bind(this, [this, sceneName](const std::vector<std::string>& blockIds) {
    // Picks the middle block: index 2 of 5, and also index 2 of 4. Without blocks nothing is
    // selected, but the scene still changes.
    if (!blockIds.empty()) Hooks().selectBlockInHome(blockIds[blockIds.size() / 2]);
    m_mainFsm->ChangeScene(sceneName);
  }));
}

void GameStateMgr::GoToStartScene() { m_mainFsm->ChangeScene(Define::Scene::START); }

void GameStateMgr::CreateReturnToTitleWindow() {
  Hooks().openConfirmWindow("エラー", "アプリケーションが中断されました\nタイトルに戻ります。",
                            Bind(this, &GameStateMgr::GoToStartScene));
}

Routine GameStateMgr::ApiConnectionCoroutine() {
  Flag connected;
  // Only success sets the flag, so the routine keeps waiting until a request succeeds.
  Hooks().requestApiConnection(connected.Setter());
  co_await connected;
}

void GameStateMgr::Update() {
  Log::Guarded("battle server", Hooks().updateBattleServer);
  WatchNetwork();
  // Updates can come before Init has created the machine.
  if (m_mainFsm) m_mainFsm->UpdateState();
}

void GameStateMgr::WatchNetwork() {
  const NetworkReachability status = Global<Platform>().Reachability();
  // Stores the new status and compares it with the old one. Each change restarts the count, so a
  // connection lost at 0 s and back at 2 s is reported at about 5 s, even though it equals the
  // status before the loss. As the stored status starts as NotReachable, a network present at
  // startup is reported as a change too.
  if (std::exchange(m_networkStatus, status) != status) {
    m_networkStsChangedTime = Time::Delta();
  } else if (m_networkStsChangedTime) {
    *m_networkStsChangedTime += Time::Delta();
    if (*m_networkStsChangedTime < kNetworkSettleSeconds) return;
    // Cleared before the event, so a status that holds is reported once.
    m_networkStsChangedTime.reset();
    onNetworkChange(status);
  }
}

void GameStateMgr::OnApplicationPause(bool paused) {
  if (m_mainFsm) m_mainFsm->OnApplicationPause(paused);
  Hooks().requireServerTimeUpdate();
}

void GameStateMgr::OnDestroy() {
  // Marks the singleton as being destroyed first, so instance() already returns null while the
  // battle server shuts down.
  MonoSingleton::OnDestroy();
  Hooks().shutdownBattleServer();
}

}  // namespace fk
