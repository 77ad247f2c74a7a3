/*
 * Starts and stops one run at a time. ExecTask puts what a run needs into a shared Run, and Stop
 * marks it over before stopping its routines, so that code still holding the Run can tell.
 */
#include "app/tasks/task_runner.h"

#include "app/util/date_time.h"
#include "engine/core/log.h"

namespace fk {

TaskRunner::TaskRunner() : m_name("Task_" + DateTime::Now().ToString("d")) {}

std::string TaskRunner::DefaultTaskName(size_t index) { return fmt::format("task[{}]", index); }

void TaskRunner::Run::LogStep(std::string_view taskName, std::string_view step) const {
  if (isDebugLog) Log::Info(fmt::format("{} : {} >> {}", name, taskName, step));
}

void TaskRunner::ExecTask(Component* mono, Action cbComplete, Action cbInterrupted) {
  Stop();
  // The local pointer keeps the Run alive if a callback in the first step destroys the runner or
  // starts it again.
  const auto run = m_run = std::make_shared<Run>(Run{m_name, m_isDebugLog, mono, cbComplete, std::move(cbInterrupted)});
  if (!mono) {
    run->isOver = true;
    Log::Error("タスク処理を実行できませんでした。");
    return cbComplete();
  }
  run->main = mono->StartRoutine(RunTasks(run));
  run->isStarting = false;
}

void TaskRunner::InterruptTask() {
  Stop();
  OnInterrupted();
  if (m_run) m_run->cbInterrupted();
}

void TaskRunner::StopRoutineTask() const {
  if (m_run) m_run->task.Stop();
}

void TaskRunner::Stop() {
  if (!m_run) return;
  m_run->isOver = true;
  m_run->task.Stop();
  m_run->main.Stop();
}

}  // namespace fk
