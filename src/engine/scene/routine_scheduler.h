#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace fk {

class Node;

// Resumes the started routines, in the order in which they were started. Reached as Global<RoutineScheduler>().
class RoutineScheduler {
 public:
  // Takes the routine over without running it, so that a host knows the handle before the first step.
  RoutineHandle Add(const LifeToken& owner, Node* where, Routine routine);
  void RunFirstStep(const RoutineHandle& handle);
  void RunFrame();
  void RunEndOfFrame();
  void StopAll();

 private:
  void Run(bool isEndOfFrame);

  std::vector<std::shared_ptr<detail::RoutineState>> m_routines;
};

}  // namespace fk
