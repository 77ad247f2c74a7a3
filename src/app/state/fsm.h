#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/state/base_state.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/strings.h"

namespace fk {

// What every FSM does, whatever its owner and its enumeration.
class StateMachine : private Lifetime {
 public:
  void UpdateState();
  void OnApplicationPause(bool pauseStatus);
  // Closes the curtain, exits the current state and loads the scene. `onLoaded` runs when the old scene and state are
  // gone, so it cannot be bound to them.
  void ChangeScene(std::string sceneName, Action onLoaded = nullptr, bool isWhiteFade = false);

 protected:
  explicit StateMachine(std::string enumName) : m_enumName(std::move(enumName) + " ") {}

  void Register(int key, std::string name, std::unique_ptr<State> state) {
    m_names[state.get()] = std::move(name);
    m_stateDict[key] = std::move(state);
  }
  State* Find(int key) const;
  bool IsCurrent(int key) const { return m_currState && m_currState == Find(key); }
  bool IsPrevious(int key) const { return m_prevState && m_prevState == Find(key); }
  void Change(int key);

 private:
  void ExitCurrentState();
  void LoadBehindCurtain(const std::string& sceneName, const Action& onLoaded);

  std::string m_enumName;
  std::map<int, std::unique_ptr<State>> m_stateDict;
  // For the log, which would otherwise work out two class names at every change.
  std::map<const State*, std::string> m_names;
  State* m_prevState = nullptr;
  State* m_currState = nullptr;
  Routine m_currStateUpdate;
  Event<> m_onSceneLoaded;
};

// A synchronous state machine that a T owns, with one state for each member of E: the class of the member's name.
template <class T, NamedEnum E>
class FSM : public StateMachine {
 public:
  explicit FSM(T* parent) : StateMachine(TypeName(typeid(E))) {
    for (const EnumMember& member : EnumMembers<E>()) {
      std::unique_ptr<State> created = StateRegistry::Create(member.name);
      if (auto* state = dynamic_cast<IState<T>*>(created.get())) {
        state->SetFsm(parent);
        Register(member.value, std::string(member.name), std::move(created));
      }
    }
  }

  bool IsSameState(E state) const { return IsCurrent(static_cast<int>(state)); }
  bool IsPrevState(E state) const { return IsPrevious(static_cast<int>(state)); }
  template <class S>
  S* GetState(E state) const {
    return dynamic_cast<S*>(Find(static_cast<int>(state)));
  }
  // The new state's routine takes its first step at the next UpdateState.
  void ChangeState(E nextState) { Change(static_cast<int>(nextState)); }
};

}  // namespace fk
