#pragma once

#include <functional>

#include "engine/scene/routine.h"

// Timers in scaled time on the app-wide host. They stop through their handle, or when their owner ends.
namespace fk::Timer {

// Never inside the call, even for 0 seconds.
RoutineHandle After(Owner owner, double seconds, std::function<void()> action);
RoutineHandle Every(Owner owner, double seconds, std::function<void()> action);

}  // namespace fk::Timer
