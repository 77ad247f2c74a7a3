#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/routine.h"

// In a state's .cpp file: lets a machine create the class for the member of its enumeration that has the same name.
#define FK_STATE(Class)                                     \
  [[maybe_unused]] static const bool k##Class##Registered = \
      ::fk::StateRegistry::Add(#Class, []() -> std::unique_ptr<::fk::State> { return std::make_unique<Class>(); })

namespace fk {

// A state of some machine. Its Lifetime is renewed before each OnEnter and ends after OnExit, so what is bound to a
// state never acts on a later entry.
class State : public Lifetime {
 public:
  virtual ~State() = default;

  template <class S>
  S* GetState() {
    return dynamic_cast<S*>(this);
  }

  virtual void OnEnter() = 0;
  // A scene change calls this twice in a row.
  virtual void OnExit() = 0;
  // Stepped once per UpdateState. A wait for seconds lasts one step; a wait for a condition is honoured.
  virtual Routine OnUpdate() = 0;
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

// A state of a machine that a T owns.
template <class T>
class IState : public State {
 public:
  T* fsm() const { return m_fsm; }
  void SetFsm(T* owner) { m_fsm = owner; }

 private:
  T* m_fsm = nullptr;
};

// The usual base of a state.
template <class T>
class BaseState : public IState<T> {
 public:
  bool isActive() const { return m_isActive; }
  void SetIsActive(bool isActive) { m_isActive = isActive; }

  void OnEnter() override { m_isActive = true; }
  void OnExit() override { m_isActive = false; }
  Routine OnUpdate() override { co_await NextFrame(); }
  void OnApplicationPause(bool /*pauseStatus*/) override {}

 private:
  bool m_isActive = false;
};

// The program's state classes by name.
namespace StateRegistry {
bool Add(std::string_view className, std::unique_ptr<State> (*create)());
// Nothing for an unknown name.
std::unique_ptr<State> Create(std::string_view className);
}  // namespace StateRegistry

}  // namespace fk
