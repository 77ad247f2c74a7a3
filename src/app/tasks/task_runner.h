#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fk {

// Is given a callback, and calls it when it has finished.
using CallbackTask = Callback<void(Action done)>;

// What SerialTask and ParallelTask share. A run stops, without any callback, when its runner or its host is destroyed.
class TaskRunner {
 public:
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  bool isDebugLog() const { return m_isDebugLog; }
  void SetIsDebugLog(bool isDebugLog) { m_isDebugLog = isDebugLog; }

  // The first step runs inside this call.
  void ExecTask(Component* mono, Action cbComplete = nullptr, Action cbInterrupted = nullptr);
  // Stops the run: no finalizer and no completion follow, only `cbInterrupted`.
  void InterruptTask();
  bool IsRunningTask() const { return m_run && !m_run->isOver && (m_run->isStarting || m_run->main || m_run->task); }

 protected:
  // One run. Its routine uses only this, since a callback may destroy the runner or start it again.
  struct Run {
    void LogStep(std::string_view taskName, std::string_view step) const;

    std::string name;
    bool isDebugLog = false;
    Ref<Component> host;
    Action cbComplete, cbInterrupted;
    RoutineHandle main, task;
    bool isStarting = true;
    bool isOver = false;
  };

  TaskRunner();
  explicit TaskRunner(std::string taskName) : m_name(std::move(taskName)) {}
  virtual ~TaskRunner() { Stop(); }

  static std::string DefaultTaskName(size_t index);
  virtual Routine RunTasks(std::shared_ptr<Run> run) = 0;
  virtual void OnInterrupted() {}
  void StopRoutineTask() const;

 private:
  void Stop();

  std::string m_name;
  bool m_isDebugLog = false;
  std::shared_ptr<Run> m_run;
};

}  // namespace fk
