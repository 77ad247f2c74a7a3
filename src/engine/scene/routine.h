#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace fk {

namespace detail {

struct RoutineState;

// What a suspended routine waits for.
struct Wait {
  enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };
  Kind kind = Kind::Frame;
  double seconds = 0;
  bool (*isMet)(void*) = nullptr;
  void* condition = nullptr;
};

struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;
// Returns false when the routine may go straight on.
bool Suspend(RoutineFrame frame, const Wait& wait);

struct TimedWait {
  Wait wait;
  bool await_ready() const { return false; }
  bool await_suspend(RoutineFrame frame) const { return Suspend(frame, wait); }
  void await_resume() const {}
};

template <class Condition>
struct ConditionWait {
  Condition condition;
  bool await_ready() const { return false; }
  bool await_suspend(RoutineFrame frame) {
    const auto isMet = [](void* self) { return static_cast<bool>((*static_cast<Condition*>(self))()); };
    return Suspend(frame, {Wait::Kind::Condition, 0, isMet, &condition});
  }
  void await_resume() const {}
};

}  // namespace detail

// What a routine can co_await, besides a Flag, a Routine and a RoutineHandle.
inline detail::TimedWait NextFrame() { return {}; }
inline detail::TimedWait EndOfFrame() { return {{detail::Wait::Kind::EndOfFrame}}; }
// Waits at least one frame.
inline detail::TimedWait Seconds(double seconds) { return {{detail::Wait::Kind::Seconds, seconds}}; }
inline detail::TimedWait RealSeconds(double seconds) { return {{detail::Wait::Kind::RealSeconds, seconds}}; }
// Tests at once, and then once a frame.
template <class Condition>
detail::ConditionWait<Condition> Until(Condition condition) {
  return {std::move(condition)};
}

// A coroutine that is resumed by the frame loop or by hand. It does nothing until it is started, awaited or stepped.
// Awaiting one runs it in place. Dropping or replacing one stops it, even from inside itself.
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  Routine(Routine&&) = default;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return m_state != nullptr; }
  bool IsDone() const;
  // Resumes it if what it waits for has come. Returns whether it has more to do; its exception comes out here.
  bool Step();
  // The same, but a wait for seconds counts as a wait for the next step.
  bool StepIgnoringWaits();

  bool await_ready() const { return false; }
  bool await_suspend(detail::RoutineFrame parent);
  void await_resume() const;

 private:
  friend detail::RoutinePromise;
  friend class RoutineScheduler;
  std::shared_ptr<detail::RoutineState> m_state;
};

struct detail::RoutinePromise {
  RoutineState* state = nullptr;

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const;
};

// Refers to a started routine, and does nothing once that has ended.
class RoutineHandle {
 public:
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop() const;
  auto operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
  }

 private:
  friend class RoutineScheduler;
  std::weak_ptr<detail::RoutineState> m_state;
};

// A shared yes or no that a callback sets and a routine waits for. Copies refer to the same flag.
class Flag {
 public:
  void Set() const { *m_isSet = true; }
  void Clear() const { *m_isSet = false; }
  bool IsSet() const { return *m_isSet; }
  // A callback of any signature that sets the flag.
  auto Setter() const {
    return Unowned([flag = *this](auto&&...) { flag.Set(); });
  }
  auto operator co_await() const {
    return Until([flag = *this] { return flag.IsSet(); });
  }

 private:
  std::shared_ptr<bool> m_isSet = std::make_shared<bool>(false);
};

// A value that a callback delivers to a routine: `T value = co_await result;`.
template <class T>
class Result {
 public:
  auto Setter() const {
    return Unowned([result = *this](T value) {
      *result.m_value = std::move(value);
      result.m_delivered.Set();
    });
  }
  auto operator co_await() const {
    struct Awaiter : decltype(m_delivered.operator co_await()) {
      std::shared_ptr<T> value;
      T await_resume() const { return *value; }
    };
    return Awaiter{m_delivered.operator co_await(), m_value};
  }

 private:
  Flag m_delivered;
  std::shared_ptr<T> m_value = std::make_shared<T>();
};

// The app-wide host: its routines outlive scenes and ignore whether any node is active.
namespace Dispatcher {
// The routine stops when its owner ends.
RoutineHandle Start(Owner owner, Routine routine);
// For a routine that uses nothing that can be destroyed under it.
RoutineHandle StartUnowned(Routine routine);
}  // namespace Dispatcher

}  // namespace fk
