#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Pictures and bundles fill every connection of theirs to the host: a request of the player's goes on one of its own at
// once, while a download that comes after them waits for one of theirs.
TEST_F(LateAnswersTest, APlayersRequestWaitsForNoDownload) {
  m_server.Delay(std::string(kBundles) + "bgm", 2);
  const double start = Time::Real();
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 12; ++i) requests.push_back(Get("bgm002"));
  ASSERT_TRUE(RunUntil([&] { return m_server.LateAnswers() == 6; })) << "every connection of the downloads is in use";
  const double sentAt = Time::Real() - start;
  requests.push_back(Get("se_common"));
  requests.push_back(Get("se_common", {.timeoutSeconds = 1, .lane = WebRequest::Lane::Player}));
  const std::vector<double> done = TimesDone(requests, start);
  EXPECT_TRUE(requests.back()->Response().IsOk()) << requests.back()->Response().error;
  EXPECT_LE(done.back(), sentAt + 2 * kFrame + 1e-9) << "on a connection of its own";
  // One is posted a frame, and each waits for one of the first six to come free.
  EXPECT_NEAR(done[6], 4 + 4 * kFrame, 2 * kFrame);
  EXPECT_NEAR(done[11], 4 + 9 * kFrame, 2 * kFrame);
  EXPECT_NEAR(done[12], 4 + 6 * kFrame, 2 * kFrame) << "after the pictures that were sent before it";
}

// A download waits for the six that fill its lane, whose answers come so many seconds late, and is then posted. Its
// time-out, and without one the silence that ends it, run from its posting, not from when it was sent.
TEST_F(LateAnswersTest, ADownloadsTimeRunsFromItsPostingNotFromItsWait) {
  struct Case {
    double wait;
    double lateBy;
    std::optional<double> timeout;
    // Since the start, when it came or was given up.
    double ends;
    bool isTimedOut;
  };
  const Case cases[] = {
      {.wait = 3, .lateBy = 4, .timeout = 5, .ends = 7, .isTimedOut = false},
      {.wait = 3, .lateBy = 10, .timeout = 5, .ends = 8, .isTimedOut = true},
      {.wait = 20, .lateBy = 25, .timeout = std::nullopt, .ends = 45, .isTimedOut = false},
      {.wait = 20, .lateBy = 100, .timeout = std::nullopt, .ends = 50, .isTimedOut = true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "waits " << each.wait << " s, answered " << each.lateBy << " s late");
    m_server.Delay(std::string(kBundles) + "bgm", each.wait);
    m_server.Delay(std::string(kBundles) + "se_common", each.lateBy);
    const double start = Time::Real();
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 6; ++i) requests.push_back(Get("bgm002"));
    requests.push_back(Get("se_common", {.timeoutSeconds = each.timeout}));
    const std::vector<double> done = TimesDone(requests, start);
    // The six are posted one a frame, so the last of them is answered that many frames after the wait.
    EXPECT_NEAR(done[5], each.wait + 7 * kFrame, 2 * kFrame);
    EXPECT_NEAR(done.back(), each.ends + 3 * kFrame, 2 * kFrame);
    EXPECT_EQ(requests.back()->Response().isTimedOut, each.isTimedOut);
    EXPECT_EQ(requests.back()->Response().IsOk(), !each.isTimedOut) << requests.back()->Response().error;
    m_server.ClearDelays();
  }
}

// A host that takes connections on loopback and never says a word, so that a handshake with it never ends.
class SilentHost {
 public:
  SilentHost() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(m_listener, SOMAXCONN), 0);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
  }
  ~SilentHost() {
    for (const int socket : m_accepted) close(socket);
    close(m_listener);
  }
  SilentHost(const SilentHost&) = delete;
  SilentHost& operator=(const SilentHost&) = delete;

  std::string Host() const { return "127.0.0.1:" + std::to_string(m_port); }
  // Whether the client's end of a connection at this port leads here.
  bool IsPeer(int clientPort) {
    while (true) {
      sockaddr_in peer{};
      socklen_t length = sizeof peer;
      const int socket = accept(m_listener, reinterpret_cast<sockaddr*>(&peer), &length);
      if (socket < 0) break;
      m_accepted.push_back(socket);
      m_peerPorts.push_back(ntohs(peer.sin_port));
    }
    return std::ranges::count(m_peerPorts, clientPort) > 0;
  }

 private:
  int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int m_port = 0;
  std::vector<int> m_accepted;
  std::vector<int> m_peerPorts;
};

// The pictures' host takes the connection and never finishes the handshake. That holds back neither the player's
// calls nor the downloads from another host: the clock waits for their answers, which come at once.
TEST_F(LateAnswersTest, AHandshakeThatHangsHoldsBackNoOtherHost) {
  const auto silent = std::make_shared<SilentHost>();
  WebRequest::SetWithheld(Unowned([silent](int port) { return silent->IsPeer(port); }));
  const auto picture = WebRequest::Get("https://" + silent->Host() + "/17/116417/51622.png");
  ASSERT_TRUE(RunUntil([&] { return !Global<Clock>().IsHeld(); })) << "its connection is made and the handshake hangs";
  RunFrames();
  const double start = Time::Real();
  const std::vector<std::shared_ptr<WebRequest>> requests = {
      Get("se_common", {.timeoutSeconds = 5, .lane = WebRequest::Lane::Player}), Get("bgm002")};
  const std::vector<double> done = TimesDone(requests, start, 1000);
  for (const auto& request : requests) EXPECT_TRUE(request->Response().IsOk()) << request->Response().error;
  EXPECT_THAT(done, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(3 * kFrame + 1e-9))))
      << "posted one a frame, each answered in the frame after";
  EXPECT_FALSE(picture->IsDone());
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
