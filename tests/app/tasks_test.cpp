/*
 * Runs tasks and coroutines on a test engine and checks which callbacks come, in what order and in
 * which frame. Note makes actions that append their text and the frame they run in to one shared
 * list. A task that throws still has its finalizer called, and its error is collected separately.
 */
#include "app/tasks/coroutine_util.h"
#include "app/tasks/parallel_task.h"
#include "app/tasks/serial_task.h"
#include "tests/support/engine_test.h"

namespace fk {
namespace {

using testing::ElementsAre;

class TasksTest : public EngineTest {
 protected:
  Action Note(std::string what) {
    return Unowned([this, what] { m_notes.push_back(fmt::format("{}@{}", what, Time::Frame())); });
  }

  Component* m_host = Node::Create("Host")->Add<Component>();
  std::vector<std::string> m_notes;
};

TEST_F(TasksTest, SerialTasksTakeAFrameEachAndCanBeSkippedOrInterrupted) {
  SerialTask tasks;
  tasks.AddTask([](Action done) { done(); }, Note("instant"));
  tasks.AddTask([](Action) { throw std::runtime_error("broken"); }, Note("thrown"));
  tasks.AddTask(CoroutineUtil::WaitCoroutine(1, Note("never")), Note("skipped"));
  tasks.AddTask(CoroutineUtil::WaitCoroutine(1, Note("never")), Note("never"));
  // Frames 0 to 2 start the first three tasks. The skip asked for after frame 4 reaches the third
  // finalizer in frame 5, while InterruptTask calls its action at once, still in frame 8.
  tasks.ExecTask(m_host, Note("never"), Note("interrupted"));
  RunFrames(4);
  tasks.ForceNextTask();
  RunFrames(4);
  EXPECT_TRUE(tasks.IsRunningTask());
  tasks.InterruptTask();
  EXPECT_FALSE(tasks.IsRunningTask());
  RunSeconds(2);
  EXPECT_THAT(m_notes, ElementsAre("instant@0", "thrown@1", "skipped@5", "interrupted@8"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TasksTest, AFinalizerMayDestroyItsRunner) {
  auto tasks = std::make_unique<SerialTask>();
  // The reset runs inside the runner's own call, so nothing of the runner may be touched after
  // that call returns.
  tasks->AddTask([](Action done) { done(); }, Unowned([&] { tasks.reset(); }));
  tasks->AddTask([](Action done) { done(); }, Note("never"));
  tasks->ExecTask(m_host, Note("never"));
  RunFrames(3);
  EXPECT_THAT(m_notes, testing::IsEmpty());
}

TEST_F(TasksTest, AParallelTaskCountsOnceHoweverOftenItReports) {
  ParallelTask tasks;
  Action finishLast;
  tasks.AddTask([](Action done) {
    // The repeated done and the throw must not count again: a total of two would then be reached
    // without finishLast, and complete would come before frame 3.
    done();
    done();
    throw std::runtime_error("broken");
  });
  tasks.AddTask(Unowned([&](Action done) { finishLast = done; }));
  tasks.ExecTask(m_host, Note("complete"));
  RunFrames(2);
  finishLast();
  RunFrames(2);
  EXPECT_THAT(m_notes, ElementsAre("complete@3"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TasksTest, AnAnimationOfNoLengthDeliversItsEndWhileTimeStandsStill) {
  std::vector<float> values;
  const auto each = Unowned([&](float value) {
    values.push_back(value);
    Time::SetScale(0);
    return false;
  });
  m_host->StartRoutine(CoroutineUtil::AnimationCoroutine(0.01f, 0, each, Note("end")));
  RunFrames(5);
  EXPECT_THAT(values, ElementsAre(0, 1));
  EXPECT_THAT(m_notes, ElementsAre("end@2"));
}

}  // namespace
}  // namespace fk
