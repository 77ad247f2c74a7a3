#include "engine/net/web_request.h"
#include "server/state/world.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

// The driven client's clock while the server stalls a request: game time runs on past that one, so that it times out,
// and waits for every other answer however long the server takes over it, as on a busy machine.
class HeldClock : public GameTest {
 protected:
  static constexpr int kFrames = 600;
  static constexpr double kTimeoutSeconds = 5;

  server::LocalServer& Server() { return m_play.Server(); }
  std::shared_ptr<WebRequest> Fetch(const std::string& path, std::optional<double> timeoutSeconds = std::nullopt) {
    return WebRequest::Send({.url = "https://" + Server().Host() + path, .timeoutSeconds = timeoutSeconds},
                            Unowned([](const WebResponse&) {}));
  }
  // While the server can do nothing that needs its world. Gives the game time that they took.
  double RunFramesWhileTheServerIsBusy() {
    return Server().GetWorld().Transact([&] {
      const double start = Time::Real();
      for (int frame = 0; frame < kFrames; ++frame) m_play.Client().RunFrame();
      return Time::Real() - start;
    });
  }
  void RunUntilDone(const std::shared_ptr<WebRequest>& request) {
    RunUntil([&] { return request->IsDone(); });
    EXPECT_FALSE(request->Response().isTimedOut) << request->Url();
  }
};

TEST_F(HeldClock, RunsOnPastAStalledRequestAloneAndWaitsForItOnceTheStallEnds) {
  m_play.Client();
  Server().Stall("/16/");
  const auto stalled = Fetch("/16/1/1.png");
  RunUntil([&] { return Server().StalledRequests() == 1; });
  const double stalledAt = Time::Real();
  RunUntil([&] { return Time::Real() > stalledAt + kTimeoutSeconds; });
  EXPECT_FALSE(stalled->IsDone());

  const auto slow = Fetch("/17/1/1.png", kTimeoutSeconds);
  EXPECT_NEAR(RunFramesWhileTheServerIsBusy(), Clock::kVirtualFrameSeconds, 1e-9) << "the frame that posts it alone";
  RunUntilDone(slow);

  // Once it is cleared, the stall is over and the clock waits for its answer.
  Server().ClearFaults();
  EXPECT_TRUE(Global<Clock>().IsHeld());
  RunUntilDone(stalled);
}

// The server hears each frame's time before that frame reads its sockets: an answer due in the last frame before the
// time-out comes in time, and one due after it does not.
TEST_F(HeldClock, AnAnswerDueByTheLastFrameBeforeTheTimeOutArrivesInTime) {
  m_play.Client();
  for (const auto& [lateBy, isTimedOut] : {std::pair(kTimeoutSeconds - 0.01, false), {kTimeoutSeconds + 0.05, true}}) {
    Server().Delay("/17/", lateBy);
    const auto late = Fetch("/17/1/1.png", kTimeoutSeconds);
    RunUntil([&] { return late->IsDone(); });
    EXPECT_EQ(late->Response().isTimedOut, isTimedOut) << "late by " << lateBy;
  }
}

}  // namespace
}  // namespace fk
