#include "server/delays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace fk::server {
namespace {

constexpr double kStart = 1000;

class DelaysTest : public testing::Test {
 protected:
  std::vector<double> DrawSeconds(Delays& delays, const std::string& path, const std::string& key, int count) {
    std::vector<double> seconds;
    for (int i = 0; i < count; ++i) seconds.push_back(delays.Draw(path, key).value().due - m_now);
    return seconds;
  }

  std::atomic<double> m_now = kStart;
  Delays m_delays{[this] { return m_now.load(); }, 7};
};

TEST_F(DelaysTest, AnAnswerIsDueThatLongAfterItsDrawAndCountsAsLateUntilThen) {
  m_delays.Set("/gacha", 1.5);
  EXPECT_FALSE(m_delays.Draw("/user/login", "/user/login"));
  const Delays::Late late = m_delays.Draw("/gacha/draw", "/gacha/draw").value();
  EXPECT_DOUBLE_EQ(late.due, kStart + 1.5);

  std::optional<Delays::Owed> owed;
  owed.emplace(m_delays, late);
  EXPECT_EQ(m_delays.LateAnswers(), 1);
  m_now = kStart + 1.49;
  EXPECT_FALSE(m_delays.HasCome(late));
  EXPECT_EQ(m_delays.LateAnswers(), 1);
  m_now = kStart + 1.5;
  EXPECT_TRUE(m_delays.HasCome(late));
  EXPECT_EQ(m_delays.LateAnswers(), 0) << "due, so the client waits for it as for any answer";
  owed.reset();
  EXPECT_EQ(m_delays.LateAnswers(), 0);
}

TEST_F(DelaysTest, TheLongestPrefixHoldsALaterDelayReplacesItsPrefixAndNoneIsNoDelay) {
  m_delays.Set("/", 1);
  m_delays.Set("/gacha", 2);
  m_delays.Set(Delays::kRooms, 3);
  EXPECT_DOUBLE_EQ(m_delays.Draw("/gacha/draw", "a")->due, kStart + 2);
  EXPECT_DOUBLE_EQ(m_delays.Draw("/user/login", "a")->due, kStart + 1);
  EXPECT_DOUBLE_EQ(m_delays.Draw(Delays::kRooms, "a")->due, kStart + 3);
  m_delays.Set("/gacha", 0.5);
  EXPECT_DOUBLE_EQ(m_delays.Draw("/gacha/draw", "a")->due, kStart + 0.5);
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
  const auto answer = [&](const std::string& path) {
    return std::thread([&, late = m_delays.Draw(path, path).value()] {
      m_delays.AwaitAsOwed(late);
      ++sent;
    });
  };
  std::thread home = answer("/home");
  std::thread user = answer("/user");
  while (m_delays.LateAnswers() < 2) std::this_thread::yield();
  m_now = kStart + 2;
  m_delays.TimeMoved();
  home.join();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(m_delays.LateAnswers(), 1);

  m_delays.Clear();
  user.join();
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(m_delays.LateAnswers(), 0);
  EXPECT_FALSE(m_delays.Draw("/user", "/user"));
}

// Only a client in this process keeps the clock that the delays go by.
TEST(DelaysOfConnections, AreForClientsOfThisProcessOnly) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  const int serverPort = ntohs(address.sin_port);

  const int client = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), size), 0);
  sockaddr_in own{};
  getsockname(client, reinterpret_cast<sockaddr*>(&own), &size);
  const int clientPort = ntohs(own.sin_port);

  EXPECT_TRUE(Delays::IsFromThisProcess(clientPort, serverPort));
  EXPECT_FALSE(Delays::IsFromThisProcess(clientPort, serverPort + 1));
  close(client);
  EXPECT_FALSE(Delays::IsFromThisProcess(clientPort, serverPort));
  close(listener);
}

}  // namespace
}  // namespace fk::server
