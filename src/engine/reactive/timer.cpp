#include "engine/reactive/timer.h"

namespace fk::Timer {
namespace {

Routine Run(double seconds, bool repeats, std::function<void()> action) {
  do {  // NOLINT(bugprone-infinite-loop): a repeating timer runs until its owner stops the routine
    co_await Seconds(seconds);
    action();
  } while (repeats);
}

}  // namespace

RoutineHandle After(Owner owner, double seconds, std::function<void()> action) {
  return Dispatcher::Start(owner, Run(seconds, false, std::move(action)));
}

RoutineHandle Every(Owner owner, double seconds, std::function<void()> action) {
  return Dispatcher::Start(owner, Run(seconds, true, std::move(action)));
}

}  // namespace fk::Timer
