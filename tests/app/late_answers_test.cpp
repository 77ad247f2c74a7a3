#include "app/core/settings.h"
#include "engine/net/web_request.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

constexpr char kBundles[] = "/release/1.0.1/Android/";
constexpr double kFrame = Clock::kVirtualFrameSeconds;

// The engine against a local server whose clock is the engine's, as the scenario driver plays them: the clock runs on
// while every answer that it is owed is late on purpose.
class LateAnswersTest : public EngineTest {
 protected:
  LateAnswersTest() {
    Settings::Load(m_server.ClientSettingsFile()).Apply();
    Global<Clock>().SetLateAnswers(Unowned([this] { return m_server.LateAnswers(); }));
    Global<Clock>().SetOnTimeMoving(Unowned([this](double wallTime) {
      m_wallTime = wallTime;
      m_server.ClockMoved();
    }));
  }
  ~LateAnswersTest() override {
    Global<Clock>().SetLateAnswers(nullptr);
    Global<Clock>().SetOnTimeMoving(nullptr);
  }

  std::shared_ptr<WebRequest> Get(const std::string& bundle, WebRequest::Options options = {}) {
    options.url = "https://" + m_server.Host() + kBundles + bundle;
    return WebRequest::Send(std::move(options));
  }
  // The game time since the start at which each is done, or -1 if one is not done after that many frames.
  std::vector<double> TimesDone(const std::vector<std::shared_ptr<WebRequest>>& requests, double start,
                                int frames = 100'000) {
    std::vector<double> done(requests.size(), -1);
    for (int frame = 0; std::ranges::count(done, -1) > 0 && frame < frames; ++frame) {
      RunFrames();
      for (size_t i = 0; i < requests.size(); ++i) {
        if (done[i] < 0 && requests[i]->IsDone()) done[i] = Time::Real() - start;
      }
    }
    return done;
  }

  TempFolder m_folder;
  std::atomic<double> m_wallTime = 0;
  server::LocalServer m_server{{.dataDir = m_folder.Path(), .seed = 1, .clock = [this] { return m_wallTime.load(); }}};
};

TEST_F(LateAnswersTest, ALateAnswerComesByGameTimeAndOneThatIsNotLateStillHoldsTheClock) {
  m_server.Delay(std::string(kBundles) + "bgm", 1.5);
  const double start = Time::Real();
  const auto late = Get("bgm002");
  RunFrames(2);
  const auto quick = Get("se_common");
  const std::vector<double> done = TimesDone({late, quick}, start);
  EXPECT_TRUE(late->Response().IsOk());
  EXPECT_NEAR(done[0], 1.5, 2 * kFrame);
  // Posted in the third frame, and handed on in the next.
  EXPECT_LE(done[1], 3 * kFrame + 1e-9);
}

// The connections to one host are few: those that wait for one wait on the late answers, not on a socket.
TEST_F(LateAnswersTest, RequestsThatWaitForAConnectionLetTheClockRunOn) {
  m_server.Delay("/", 1);
  const double start = Time::Real();
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 8; ++i) requests.push_back(Get("se_common"));
  const std::vector<double> done = TimesDone(requests, start);
  // One is posted a frame.
  EXPECT_NEAR(done[0], 1, 2 * kFrame);
  EXPECT_NEAR(done[5], 1 + 5 * kFrame, 2 * kFrame);
  EXPECT_NEAR(done[7], 2 + 5 * kFrame, 4 * kFrame);
}

// A player's action waits for no picture that was asked for before it, and its time-out does not run while it waits.
TEST_F(LateAnswersTest, AnUrgentRequestGoesAheadOfThoseThatWaitAndItsTimeRunsFromItsPosting) {
  m_server.Delay(std::string(kBundles) + "bgm", 2);
  const double start = Time::Real();
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 12; ++i) requests.push_back(Get("bgm002"));
  ASSERT_TRUE(RunUntil([&] { return m_server.LateAnswers() == 6; })) << "every connection is in use";
  requests.push_back(Get("se_common", {.timeoutSeconds = 1, .isUrgent = true}));
  const std::vector<double> done = TimesDone(requests, start);
  EXPECT_TRUE(requests.back()->Response().IsOk()) << requests.back()->Response().error;
  EXPECT_NEAR(done.back(), 2, 4 * kFrame) << "on the first connection that came free";
  // The others follow, one posted a frame.
  EXPECT_NEAR(done[6], 4 + 5 * kFrame, 2 * kFrame);
  EXPECT_NEAR(done[11], 4 + 10 * kFrame, 2 * kFrame);
}

// The server still holds back an answer that its client has let go of; the clock must wait for the answers that are
// owed all the same, as it does on a quick network.
TEST_F(LateAnswersTest, AnAnswerGivenUpOnHidesNoneThatIsOwed) {
  m_server.Delay(std::string(kBundles) + "bgm", 8);
  const double start = Time::Real();
  const auto timedOut = Get("bgm002", {.timeoutSeconds = 5});
  const auto aborted = Get("bgm003");
  ASSERT_TRUE(RunUntil([&] { return m_server.LateAnswers() == 2; }));
  aborted->Abort();
  EXPECT_EQ(m_server.LateAnswers(), 1);
  EXPECT_NEAR(TimesDone({timedOut}, start).at(0), 5, 2 * kFrame);
  EXPECT_TRUE(timedOut->Response().isTimedOut);
  EXPECT_EQ(m_server.LateAnswers(), 0) << "though the server keeps both back for 3 s more";

  const double retriedAt = Time::Real();
  const auto prompt = Get("se_common");
  EXPECT_LE(TimesDone({prompt}, retriedAt).at(0), 2 * kFrame + 1e-9) << "game time waited for its answer";
}

}  // namespace
}  // namespace fk
