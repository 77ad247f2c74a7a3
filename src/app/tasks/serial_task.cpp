/*
 * Runs tasks in turn, each either a callback that reports when it is done or a routine started on
 * the host. RunInTurn walks its own copy of the list and watches a flag that ForceNextTask sets to
 * cut the current wait short.
 */
#include "app/tasks/serial_task.h"

#include "engine/core/log.h"

namespace fk {

void SerialTask::AddTask(CallbackTask task, Action cbFinalize) {
  AddTask(DefaultTaskName(m_taskList.size()), std::move(task), std::move(cbFinalize));
}

void SerialTask::AddTask(Routine task, Action cbFinalize) {
  AddTask(DefaultTaskName(m_taskList.size()), std::move(task), std::move(cbFinalize));
}

void SerialTask::AddTask(std::string taskName, CallbackTask task, Action cbFinalize) {
  m_taskList.push_back(std::make_shared<Task>(Task{std::move(taskName), std::move(task), {}, std::move(cbFinalize)}));
}

void SerialTask::AddTask(std::string taskName, Routine task, Action cbFinalize) {
  m_taskList.push_back(std::make_shared<Task>(Task{std::move(taskName), {}, std::move(task), std::move(cbFinalize)}));
}

void SerialTask::ForceNextTask() {
  StopRoutineTask();
  m_forceNext.Set();
}

Routine SerialTask::RunInTurn(std::shared_ptr<Run> run, TaskList tasks, Flag forceNext) {
  for (const std::shared_ptr<Task>& task : tasks) {
    run->LogStep(task->taskName, "start");
    // Each task gets a fresh flag, so a late report from an earlier one cannot end this one.
    const Flag done;
    const bool isCallback = static_cast<bool>(task->task);
    try {
      if (isCallback) {
        task->task(done.Setter());
      } else {
        run->task = run->host->StartRoutine(std::move(task->enumeratorTask));
      }
    } catch (const std::exception& error) {
      Log::Error(error.what());
      done.Set();
    }
    // A task may have interrupted the run before its own handle was known.
    if (!run->isOver) co_await Until([&] { return forceNext.IsSet() || (isCallback ? done.IsSet() : !run->task); });
    // Matters for a routine that interrupts the run while it is being started: Stop() came before
    // run->task held its handle, so the routine is stopped here.
    run->task.Stop();
    if (run->isOver) co_return;

    // Cleared before the finalizer, so that a ForceNextTask made there or during the following
    // frame counts for the next task.
    forceNext.Clear();
    task->cbFinalize();
    run->LogStep(task->taskName, "end");
    co_await NextFrame();
    if (run->isOver) co_return;
  }
  run->isOver = true;
  run->cbComplete();
}

}  // namespace fk
