#pragma once

#include <memory>
#include <string>

#include "app/core/define.h"
#include "app/core/singleton.h"
#include "app/state/fsm.h"
#include "app/state/game_state_define.h"
#include "engine/platform/platform.h"

namespace fk {

// Starts the game up, and owns and steps the machine of scene states.
class GameStateMgr : public MonoSingleton<GameStateMgr> {
 public:
  using Machine = FSM<GameStateMgr, GameStateDefine>;

  // Ends when the bundle manifest is there; at once from the second time on.
  Routine Init();
  // Null before Init.
  Machine* MainFsm() const { return m_mainFsm.get(); }

  void ChangeState(GameStateDefine nextState) { m_mainFsm->ChangeState(nextState); }
  // Until the tutorial is finished, this does nothing for any scene but the debug, title, registration and download
  // ones. `onLoaded` runs when the old scene and state are gone, so it cannot be bound to them.
  void ChangeScene(const std::string& sceneName, Action onLoaded = nullptr, bool isWhiteFade = false);
  void ChangeTutorialScene();
  static std::string GetTutorialScene();
  void GoToStartScene();
  void CreateReturnToTitleWindow();
  // Ends when the web API has named its hosts.
  static Routine ApiConnectionCoroutine();

  // A new reachability has held for three seconds.
  Event<NetworkReachability> onNetworkChange;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  static Routine DownloadManifestOrQuit();
  void WatchNetwork();

  std::unique_ptr<Machine> m_mainFsm;
  bool m_isInit = false;
  NetworkReachability m_networkStatus = NetworkReachability::NotReachable;
  // How long that status has held, while it is not yet reported.
  std::optional<float> m_networkStsChangedTime;
};

}  // namespace fk
