#pragma once

#include <vector>

#include "app/tasks/task_runner.h"

namespace fk {

// Runs tasks one after another, each followed by its finalizer and one frame. A task that throws counts as done.
class SerialTask : public TaskRunner {
 public:
  SerialTask() = default;
  explicit SerialTask(std::string taskName) : TaskRunner(std::move(taskName)) {}

  void AddTask(CallbackTask task, Action cbFinalize = nullptr);
  void AddTask(std::string taskName, CallbackTask task, Action cbFinalize = nullptr);
  // A routine runs once: in a later run of the same list it counts as done.
  void AddTask(Routine task, Action cbFinalize = nullptr);
  void AddTask(std::string taskName, Routine task, Action cbFinalize = nullptr);
  // A run in progress goes on with the old list.
  void ClearTask() { m_taskList.clear(); }
  // Ends the current task early; between tasks, the next one.
  void ForceNextTask();

 private:
  struct Task {
    std::string taskName;
    CallbackTask task;
    Routine enumeratorTask;
    Action cbFinalize;
  };
  using TaskList = std::vector<std::shared_ptr<Task>>;

  Routine RunTasks(std::shared_ptr<Run> run) override { return RunInTurn(std::move(run), m_taskList, m_forceNext); }
  void OnInterrupted() override { m_forceNext.Clear(); }
  static Routine RunInTurn(std::shared_ptr<Run> run, TaskList tasks, Flag forceNext);

  TaskList m_taskList;
  Flag m_forceNext;
};

}  // namespace fk
