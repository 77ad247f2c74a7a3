/*
 * Sends milestones before and after the attribution manager is initialized, then checks the event
 * file and the log.
 */
#include "app/attribution/attribution_manager.h"
#include "engine/platform/files.h"
#include "tests/app/app_test.h"

namespace fk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AttributionTest = AppTest;

TEST_F(AttributionTest, MilestonesWaitForTheServiceAndNoKeyIsWritten) {
  std::string written;
  const Lifetime listening;
  Log::OnLine() += Bind(listening, [&](Log::Level, std::string_view line) { written += line; });
  AttributionManager* manager = AttributionManager::instance();
  manager->SendLoginTrack();
  manager->Initialize(nullptr, nullptr);
  // Sent before the manager is initialized, this one is missing from the events below, while the
  // login sent even earlier is kept.
  manager->SendTrack("dropped", {});
  EXPECT_FALSE(ReadWholeFile(AttributionService::EventFile()));
  ASSERT_TRUE(RunUntil([&] { return manager->IsInitialized(); }));
  manager->SendTutorialCompletedTrack(true);

  const std::string events = ReadWholeFile(AttributionService::EventFile()).value();
  EXPECT_THAT(SplitWords(events, "\n"), ElementsAre(HasSubstr("af_login"), HasSubstr(R"("af_success":"True")")));
  // Searches the log lines and the event file together for the key.
  EXPECT_THAT(written + events, testing::Not(HasSubstr(Global<Settings>().attributionDevKey)));
}

}  // namespace
}  // namespace fk
