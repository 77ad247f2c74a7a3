/*
 * Checks the delays that hold a server's answers back and the count of those still owed. Set gives
 * a path prefix a delay, Draw turns it into a due time, and an Owed or a call of AwaitAsOwed
 * counts the answer against a connection until it is due or its client has closed. The clock is a
 * number that the tests move by hand, so no test sits through a delay. The connections are real
 * sockets, because a closed client has to be noticed.
 */
#include "server/delays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

namespace fk::server {
namespace {

// Due times are points on this clock, not durations: a delay of 1.5 is due at 1001.5.
constexpr double kStart = 1000;

// A connection over loopback whose two ends are in this process, as the driver's client and server are.
class Loopback {
 public:
  Loopback() {
    // Port 0 lets the system pick a free port, so tests running side by side do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The order matters: getsockname replaces the 0 in the address with the port chosen by bind,
    // and connect needs that port. The chain stops at the first failure.
    const bool isListening = bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                             listen(m_listener, 4) == 0 &&
                             getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    sockaddr_in own{};
    // The connection is complete without an accept, since the system finishes it in the listener's
    // queue. The client's own port is known only after connect.
    const bool isConnected = isListening && connect(m_client, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                             getsockname(m_client, reinterpret_cast<sockaddr*>(&own), &size) == 0;
    if (!isConnected) throw std::runtime_error("no loopback connection");
    m_ends = {.clientPort = ntohs(own.sin_port), .serverPort = ntohs(address.sin_port)};
  }
  ~Loopback() {
    CloseClient();
    close(m_listener);
  }
  // A copy would close the same descriptors a second time.
  Loopback(const Loopback&) = delete;
  Loopback& operator=(const Loopback&) = delete;

  const Delays::Connection& Ends() const { return m_ends; }
  // As a client does that lets go of its request.
  void CloseClient() {
    // The descriptor becomes -1 as it is closed, so the destructor cannot close a number that has
    // since been given to something else.
    if (m_client >= 0) close(std::exchange(m_client, -1));
  }

 private:
  int m_listener = socket(AF_INET, SOCK_STREAM, 0);
  int m_client = socket(AF_INET, SOCK_STREAM, 0);
  Delays::Connection m_ends;
};

class DelaysTest : public testing::Test {
 protected:
  // Gives the delays as seconds from now, so the clock must stand still meanwhile. Some prefix
  // must cover the path, or value() throws.
  std::vector<double> DrawSeconds(Delays& delays, const std::string& path, const std::string& key, int count) {
    std::vector<double> seconds;
    for (int i = 0; i < count; ++i) seconds.push_back(delays.Draw(path, key).value().due - m_now);
    return seconds;
  }

  // Atomic because threads that wait for their answers read it while the test moves it. It is
  // declared before the delays that read it, and so outlives them.
  std::atomic<double> m_now = kStart;
  Delays m_delays{[this] { return m_now.load(); }, 7};
  Loopback m_connection;
};

TEST_F(DelaysTest, AnAnswerIsDueThatLongAfterItsDrawAndCountsAsLateUntilThen) {
  m_delays.Set("/gacha", 1.5);
  EXPECT_FALSE(m_delays.Draw("/user/login", "/user/login"));
  const Delays::Late late = m_delays.Draw("/gacha/draw", "/gacha/draw").value();
  EXPECT_DOUBLE_EQ(late.due, kStart + 1.5);

  // Held in an optional so that the test can choose when the debt ends.
  std::optional<Delays::Owed> owed;
  owed.emplace(m_delays, late, m_connection.Ends());
  EXPECT_EQ(m_delays.LateAnswers(), 1);
  m_now = kStart + 1.49;
  EXPECT_FALSE(m_delays.HasCome(late));
  EXPECT_EQ(m_delays.LateAnswers(), 1);
  // The due time itself already counts as come: 1001.49 is late, 1001.5 is not.
  m_now = kStart + 1.5;
  EXPECT_TRUE(m_delays.HasCome(late));
  EXPECT_EQ(m_delays.LateAnswers(), 0) << "due, so the client waits for it as for any answer";
  // The answer had stopped counting when it came due, so letting go of it now must not take off
  // another.
  owed.reset();
  EXPECT_EQ(m_delays.LateAnswers(), 0);
}

// A client that has timed out or given up closes its connection; the server still holds the answer back, but it is
// owed no more, and must not hide one that is.
TEST_F(DelaysTest, AnAnswerStopsCountingOnceItsClientHasLetGoOfIt) {
  m_delays.Set("/itemshop", 8);
  Loopback retried;
  // Both answers have the same path and the same due time, so only their connections tell them
  // apart.
  const Delays::Owed abandoned(m_delays, m_delays.Draw("/itemshop/buy", "/itemshop/buy").value(), m_connection.Ends());
  const Delays::Owed waitedFor(m_delays, m_delays.Draw("/itemshop/buy", "/itemshop/buy").value(), retried.Ends());
  EXPECT_EQ(m_delays.LateAnswers(), 2);
  m_connection.CloseClient();
  EXPECT_EQ(m_delays.LateAnswers(), 1) << "the moment that its client let go, long before it is due";
}

TEST_F(DelaysTest, TheLongestPrefixHoldsALaterDelayReplacesItsPrefixAndNoneIsNoDelay) {
  // This prefix fits every request path here, so the /gacha answers show that the longer prefix
  // wins over it.
  m_delays.Set("/", 1);
  m_delays.Set("/gacha", 2);
  m_delays.Set(Delays::kRooms, 3);
  EXPECT_DOUBLE_EQ(m_delays.Draw("/gacha/draw", "a")->due, kStart + 2);
  EXPECT_DOUBLE_EQ(m_delays.Draw("/user/login", "a")->due, kStart + 1);
  EXPECT_DOUBLE_EQ(m_delays.Draw(Delays::kRooms, "a")->due, kStart + 3);
  m_delays.Set("/gacha", 0.5);
  EXPECT_DOUBLE_EQ(m_delays.Draw("/gacha/draw", "a")->due, kStart + 0.5);
  // A zero set on /gacha switches the delay off for it; it does not fall back to the 1 second of
  // the shorter prefix.
  m_delays.Set("/gacha", 0);
  EXPECT_FALSE(m_delays.Covers("/gacha/draw"));
  EXPECT_TRUE(m_delays.Covers("/user/login"));
}

TEST_F(DelaysTest, TheSeedDrawsTheSameDelaysForEachPathWhateverTheOrderOfTheAnswers) {
  m_delays.Set("/", 0.1, 1.5);
  const std::vector<double> login = DrawSeconds(m_delays, "/user/login", "/user/login", 20);
  for (const double seconds : login) {
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 1.5);
  }
  EXPECT_GT(*std::ranges::max_element(login) - *std::ranges::min_element(login), 0.5) << "they vary";

  Delays again([this] { return m_now.load(); }, 7);
  again.Set("/", 0.1, 1.5);
  // Draws under another key come first here. They must not shift the sequence for the login, which
  // is compared number by number.
  DrawSeconds(again, "/gacha/draw", "/gacha/draw", 3);
  EXPECT_EQ(DrawSeconds(again, "/user/login", "/user/login", 20), login);

  Delays otherSeed([this] { return m_now.load(); }, 8);
  otherSeed.Set("/", 0.1, 1.5);
  EXPECT_NE(DrawSeconds(otherSeed, "/user/login", "/user/login", 20), login);
}

TEST_F(DelaysTest, AWaitingAnswerGoesOnceTheClockHasMovedPastItsTimeOrTheDelaysAreCleared) {
  m_delays.Set("/home", 2);
  m_delays.Set("/user", 5);
  std::atomic<int> sent = 0;
  // The draw is made in the capture, on the calling thread, so both due times are fixed before
  // either thread starts and before the clock moves.
  const auto answer = [&](const std::string& path) {
    return std::thread([&, late = m_delays.Draw(path, path).value()] {
      m_delays.AwaitAsOwed(late, m_connection.Ends());
      ++sent;
    });
  };
  std::thread home = answer("/home");
  std::thread user = answer("/user");
  while (m_delays.LateAnswers() < 2) std::this_thread::yield();
  // Both answers are known to be waiting by now. 1002 reaches the one for /home but not the one
  // for /user, due at 1005. The store alone wakes no thread, so TimeMoved has to follow it.
  m_now = kStart + 2;
  m_delays.TimeMoved();
  home.join();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(m_delays.LateAnswers(), 1);

  // The clock still stands at 1002, so only the clearing can let the second answer go. It also
  // drops the prefixes, and later draws find no delay.
  m_delays.Clear();
  user.join();
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(m_delays.LateAnswers(), 0);
  EXPECT_FALSE(m_delays.Draw("/user", "/user"));
}

// Only a client in this process keeps the clock that the delays go by.
TEST(DelaysOfConnections, AreForClientsOfThisProcessOnly) {
  Loopback connection;
  const auto [clientPort, serverPort] = connection.Ends();
  EXPECT_TRUE(Delays::IsFromThisProcess(clientPort, serverPort));
  // Both ports have to belong to the connection; a right client port with a wrong server port is
  // not enough.
  EXPECT_FALSE(Delays::IsFromThisProcess(clientPort, serverPort + 1));
  connection.CloseClient();
  EXPECT_FALSE(Delays::IsFromThisProcess(clientPort, serverPort));
}

}  // namespace
}  // namespace fk::server
