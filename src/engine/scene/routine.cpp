/*
 * Runs coroutines in steps. A RoutineState owns the coroutine frame and is shared by a Routine,
 * the scheduler or the routine that awaits it, while a RoutineHandle only watches it. A step goes
 * down to the innermost awaited child first and resumes the parent in the same step once the child
 * is done. An exception is kept in the state until whoever stepped or awaited the routine rethrows
 * it; the scheduler logs it instead.
 */
#include "engine/scene/routine.h"

#include <exception>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"

namespace fk {
namespace detail {

// Frame holds back a routine that has already suspended in the current frame, and ByHand does not.
// IgnoringWaits treats waits for time as over, but a condition must still be met.
enum class StepMode { Frame, EndOfFrame, ByHand, IgnoringWaits };

struct RoutineState {
  ~RoutineState() { Release(); }

  // Stopping is inherited: a child counts as stopped when its parent is, or when the parent's
  // owner has ended. An empty owner means that none was given.
  bool IsStopped() const {
    return stopped || (!owner.IsEmpty() && !owner.IsAlive()) || (parent && parent->IsStopped());
  }
  bool IsDone() const { return !frame || frame.done() || IsStopped(); }

  void Release() {
    // The child may outlive this state, so its raw pointer back is cleared. Both members are
    // emptied before anything is destroyed, since destructors of the coroutine's locals may come
    // back here.
    if (child) std::exchange(child, nullptr)->parent = nullptr;
    if (frame) std::exchange(frame, nullptr).destroy();
  }

  // A running routine keeps its frame until it next suspends.
  void Stop() {
    stopped = true;
    if (!running) Release();
  }

  bool IsReady(StepMode mode) const {
    if (mode == StepMode::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    if (mode == StepMode::Frame && (suspendedFrame == Time::Frame() || wait.kind == Wait::Kind::EndOfFrame))
      return false;
    // Frame lengths are floats, so their sum can fall a hair short of a whole number of frames.
    constexpr double kSlack = 1e-6;
    switch (wait.kind) {
      case Wait::Kind::Seconds: return mode == StepMode::IgnoringWaits || Time::Now() + kSlack >= wait.seconds;
      case Wait::Kind::RealSeconds: return mode == StepMode::IgnoringWaits || Time::Real() + kSlack >= wait.seconds;
      case Wait::Kind::Condition: return wait.isMet(wait.condition);
      default: return true;
    }
  }

  // The caller holds a reference to this state. An exception is left in `error`.
  void Step(StepMode mode) {
    // A condition or the coroutine itself may step this routine again, and resuming a coroutine
    // that is not suspended is undefined.
    if (running) return;
    if (!IsDone()) {
      running = true;
      try {
        // Checking the wait runs a condition or a child, which may stop this routine, so IsStopped
        // is asked again. While `running` is set, Stop only raises its flag, and the Release below
        // does the rest.
        if (HasWaitEnded(mode) && !IsStopped()) frame.resume();
      } catch (...) {
        error = std::current_exception();
      }
      running = false;
    }
    if (error || IsDone()) Release();
  }

  bool HasWaitEnded(StepMode mode) {
    if (!child) return IsReady(mode);
    const std::shared_ptr<RoutineState> inner = child;
    inner->Step(mode);
    if (!inner->IsDone()) return false;
    std::exchange(child, nullptr)->parent = nullptr;
    return true;
  }

  void RethrowError() {
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
  }

  RoutineFrame frame;
  Wait wait;
  int64_t suspendedFrame = -1;
  std::shared_ptr<RoutineState> child;
  RoutineState* parent = nullptr;
  LifeToken owner;
  Ref<Node> where;
  std::exception_ptr error;
  bool running = false;
  bool stopped = false;
};

// True leaves the routine suspended. A condition that is already met lets it go on without losing
// a frame, unless checking it stopped the routine.
bool Suspend(RoutineFrame frame, const Wait& wait) {
  RoutineState& state = *frame.promise().state;
  if (state.IsStopped()) return true;
  if (wait.kind == Wait::Kind::Condition && wait.isMet(wait.condition)) return state.IsStopped();
  state.wait = wait;
  // Turns a duration into a point in time: 2 seconds asked for at 10 become 12, which IsReady
  // compares with the same clock.
  state.wait.seconds += wait.kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Now();
  state.suspendedFrame = Time::Frame();
  return true;
}

Routine RoutinePromise::get_return_object() {
  Routine routine;
  routine.m_state = std::make_shared<RoutineState>();
  state = routine.m_state.get();
  state->frame = RoutineFrame::from_promise(*this);
  return routine;
}

void RoutinePromise::unhandled_exception() const { state->error = std::current_exception(); }

}  // namespace detail

namespace {

using detail::RoutineState;
using detail::StepMode;

// Takes the pointer by value, so the state survives a step that destroys the Routine holding it.
bool StepByHand(std::shared_ptr<RoutineState> state, StepMode mode) {
  if (!state) return false;
  state->Step(mode);
  state->RethrowError();
  return !state->IsDone();
}

// The copy of the pointer matters here too: a step may add routines and so reallocate the
// scheduler's list.
void StepAndReport(std::shared_ptr<RoutineState> state, StepMode mode) {
  state->Step(mode);
  try {
    state->RethrowError();
  } catch (...) {
    Log::Escaped(state->where ? "routine of " + state->where->Path() : "routine");
  }
}

}  // namespace

// The old routine ends up in `replaced` and is stopped when that goes out of scope.
Routine& Routine::operator=(Routine&& other) noexcept {
  Routine replaced(std::move(other));
  std::swap(m_state, replaced.m_state);
  return *this;
}

Routine::~Routine() {
  if (m_state) m_state->Stop();
}

bool Routine::IsDone() const { return !m_state || m_state->IsDone(); }
bool Routine::Step() { return StepByHand(m_state, StepMode::ByHand); }
bool Routine::StepIgnoringWaits() { return StepByHand(m_state, StepMode::IgnoringWaits); }

// The awaited routine takes its first step right here. If that finishes it, false is returned and
// the parent goes on without suspending; an empty Routine does the same. A stopped parent stays
// suspended, to be released by its Step.
bool Routine::await_suspend(detail::RoutineFrame parent) {
  RoutineState& outer = *parent.promise().state;
  if (outer.IsStopped() || !m_state) return outer.IsStopped();
  outer.child = m_state;
  m_state->parent = &outer;
  return !outer.HasWaitEnded(StepMode::ByHand) || outer.IsStopped();
}

void Routine::await_resume() const {
  // An error of the awaited routine comes out in the parent, at the point where it waited.
  if (m_state) m_state->RethrowError();
}

bool RoutineHandle::IsRunning() const {
  const auto state = m_state.lock();
  return state && !state->IsDone();
}

void RoutineHandle::Stop() const {
  if (const auto state = m_state.lock()) state->Stop();
}

RoutineHandle RoutineScheduler::Add(const LifeToken& owner, Node* where, Routine routine) {
  RoutineHandle handle;
  if (!routine) return handle;
  routine.m_state->owner = owner;
  routine.m_state->where = where;
  handle.m_state = routine.m_state;
  // Moving the state out leaves `routine` empty, so its destructor does not stop what was just
  // added.
  m_routines.push_back(std::move(routine.m_state));
  return handle;
}

void RoutineScheduler::RunFirstStep(const RoutineHandle& handle) {
  if (const auto state = handle.m_state.lock()) StepAndReport(state, StepMode::ByHand);
}

void RoutineScheduler::RunFrame() { Run(false); }
void RoutineScheduler::RunEndOfFrame() { Run(true); }

void RoutineScheduler::Run(bool isEndOfFrame) {
  // By index, since routines start routines.
  for (size_t i = 0; i < m_routines.size(); ++i) {
    StepAndReport(m_routines[i], isEndOfFrame ? StepMode::EndOfFrame : StepMode::Frame);
  }
  // Step releases the frame of a routine that finished, failed or was stopped, so a missing frame
  // marks it for removal. Erasing only after the loop keeps the indices valid.
  std::erase_if(m_routines, [](const auto& state) { return !state->frame; });
}

void RoutineScheduler::StopAll() {
  // The list is emptied first, so a destructor that starts a routine does not alter the list being
  // walked.
  for (const auto& state : std::exchange(m_routines, {})) state->Stop();
}

RoutineHandle Dispatcher::Start(Owner owner, Routine routine) {
  auto& scheduler = Global<RoutineScheduler>();
  const RoutineHandle handle = scheduler.Add(owner.Token(), nullptr, std::move(routine));
  scheduler.RunFirstStep(handle);
  return handle;
}

RoutineHandle Dispatcher::StartUnowned(Routine routine) {
  // Serves as an owner that belongs to no node or component, so destroying one of those does not
  // stop the routine.
  struct Process : Lifetime {};
  return Start(Global<Process>(), std::move(routine));
}

}  // namespace fk
