/*
 * Starts the tasks in list order without waiting between them, gives each a flag to set through
 * its done callback, and completes once all flags are set.
 */
#include "app/tasks/parallel_task.h"

#include "engine/core/log.h"

namespace fk {

Routine ParallelTask::RunTogether(std::shared_ptr<Run> run, std::vector<Task> tasks) {
  std::vector<Flag> reports;
  for (const Task& task : tasks) {
    // The wait below looks at reports, so this copy must share its state with the element there.
    const Flag done = reports.emplace_back();
    run->LogStep(task.taskName, "start");
    try {
      if (!task.task) done.Set();
      task.task(Unowned([run, done, name = task.taskName] {
        // Only the first report is logged; repeating it changes nothing.
        if (!done.IsSet()) run->LogStep(name, "end");
        done.Set();
      }));
    } catch (const std::exception& error) {
      done.Set();
      Log::Error(run->isDebugLog
                     ? fmt::format("{} : {} >> ExceptionError!!\n{}", run->name, task.taskName, error.what())
                     : error.what());
    }
  }
  co_await Until([&] { return run->isOver || std::ranges::all_of(reports, &Flag::IsSet); });
  if (!std::exchange(run->isOver, true)) run->cbComplete();
}

}  // namespace fk
