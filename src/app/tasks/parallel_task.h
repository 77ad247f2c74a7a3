#pragma once

#include <vector>

#include "app/tasks/task_runner.h"

namespace fk {

// Starts callback tasks all at once, and completes when each has reported or thrown.
class ParallelTask : public TaskRunner {
 public:
  ParallelTask() = default;
  explicit ParallelTask(std::string taskName) : TaskRunner(std::move(taskName)) {}

  void AddTask(CallbackTask task) { AddTask(DefaultTaskName(m_taskList.size()), std::move(task)); }
  void AddTask(std::string taskName, CallbackTask task) {
    m_taskList.push_back({std::move(taskName), std::move(task)});
  }

 private:
  struct Task {
    std::string taskName;
    CallbackTask task;
  };

  Routine RunTasks(std::shared_ptr<Run> run) override { return RunTogether(std::move(run), m_taskList); }
  static Routine RunTogether(std::shared_ptr<Run> run, std::vector<Task> tasks);

  std::vector<Task> m_taskList;
};

}  // namespace fk
