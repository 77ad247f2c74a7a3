/*
 * Moves a machine from state to state, either at once through Change or across a scene load
 * through ChangeScene. Both exit the current state the same way, but ChangeScene enters no new
 * one: that is left to the callback run after loading. UpdateState steps the routine that Change
 * took from the state it ended in.
 */
#include "app/state/fsm.h"

#include "app/core/logger.h"
#include "app/state/loading_screen.h"
#include "engine/core/log.h"

namespace fk {

State* StateMachine::Find(int key) const {
  const auto found = m_stateDict.find(key);
  return found == m_stateDict.end() ? nullptr : found->second.get();
}

// OnExit and OnEnter may change the state themselves, so m_currState is read anew after each.
void StateMachine::Change(int key) {
  State* next = Find(key);
  // Checked before anything is exited, so an unknown key leaves the current state running.
  if (!next) return Logger::Error("fsm", fmt::format("次のステートが見つかれません: {}{}", m_enumName, key));

  ExitCurrentState();
  m_currState = next;
  next->Renew();
  next->OnEnter();
  // Not taken from next: if OnEnter changed the state, the routine must belong to the state that
  // is current now.
  m_currStateUpdate = m_currState->OnUpdate();

  // The first change has no previous state and is not logged.
  if (m_prevState && Logger::IsEnabled()) {
    Logger::Debug("fsm", m_enumName + m_names.at(m_prevState) + " ==> " + m_enumName + m_names.at(m_currState));
  }
}

void StateMachine::ExitCurrentState() {
  State* leaving = m_currState;
  if (!leaving) return;
  leaving->OnExit();
  leaving->End();
  // Usually the same state as leaving. If OnExit changed the state, this ends the one it switched
  // to, which then counts as the previous state.
  m_currState->End();
  m_prevState = m_currState;
}

void StateMachine::ChangeScene(std::string sceneName, Action onLoaded, bool isWhiteFade) {
  LoadingScreen::instance()->Display(Bind(Token(), [=, this] { LoadBehindCurtain(sceneName, onLoaded); }), isWhiteFade);
}

// The outgoing state stays current until the new scene enters its own.
void StateMachine::LoadBehindCurtain(const std::string& sceneName, const Action& onLoaded) {
  Log::Guarded("state exit", [this] { ExitCurrentState(); });
  Tween::KillAll();
  m_onSceneLoaded += onLoaded;
  World& world = Global<World>();
  world.LoadScene(sceneName);
  world.onSceneLoaded += Bind(Token(), [this] {
    // Unsubscribing makes this a single shot, so later scene loads do not run it again.
    Global<World>().onSceneLoaded -= Token();
    // The event is emptied before its callbacks run, so one that asks for another scene adds to a
    // fresh event.
    std::exchange(m_onSceneLoaded, {})();
  });
}

void StateMachine::UpdateState() { m_currStateUpdate.StepIgnoringWaits(); }

void StateMachine::OnApplicationPause(bool pauseStatus) {
  if (m_currState) m_currState->OnApplicationPause(pauseStatus);
}

}  // namespace fk
