#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace fk::server {

// Answers that a test has ordered to come late, by the clock of the game that waits for them: the driver's clock is
// virtual, and runs on only while every answer that its client is owed is one of these. Any thread may use it.
class Delays {
 public:
  // The battle rooms' replies and broadcasts, as one path.
  static constexpr const char* kRooms = "rooms";

  // When an answer may go. Clearing the delays makes every one due at once.
  struct Late {
    double due = 0;
    uint64_t round = 0;
  };

  // The ports of a client's connection to the server, at either end.
  struct Connection {
    int clientPort = 0;
    int serverPort = 0;
  };

  // An answer that the client counts as owed, kept back: counted by LateAnswers until it is due or released, and only
  // while the client still holds the connection that it is owed on.
  class Owed {
   public:
    Owed(Delays& delays, Late late, Connection connection);
    Owed(Owed&& other) noexcept : m_delays(std::exchange(other.m_delays, nullptr)), m_id(other.m_id) {}
    Owed(const Owed&) = delete;
    Owed& operator=(const Owed&) = delete;
    Owed& operator=(Owed&&) = delete;
    ~Owed();

   private:
    Delays* m_delays;
    uint64_t m_id = 0;
  };

  // Unix seconds, the same clock as the world's. The seed makes the draws.
  Delays(std::function<double()> clock, uint64_t seed);
  ~Delays() { Close(); }
  Delays(const Delays&) = delete;
  Delays& operator=(const Delays&) = delete;

  // Answers to paths that begin with the prefix come that late, or a time drawn between the two. A later delay for
  // the same prefix replaces the earlier one; the longest prefix that fits a path is the one that holds.
  void Set(const std::string& prefix, double seconds, std::optional<double> upTo = {});
  // Takes every delay away, and lets the answers that wait go at once.
  void Clear();
  // For good, when the server stops: nothing more is late, and no one waits.
  void Close();

  // Answers are late only over connections from a client in this very process: a client elsewhere keeps a clock of
  // its own, which knows nothing of these and would stand still for them.
  static bool IsFromThisProcess(int clientPort, int serverPort);

  // Whether a delay is set for the path.
  bool Covers(const std::string& path) const;
  // Draws the moment when the next answer to the path may go; none when nothing delays it. Each key (a path, a
  // connection) has its own sequence of draws, so that answers that come in another order get the same delays.
  std::optional<Late> Draw(const std::string& path, const std::string& key);
  bool HasCome(const Late& late) const;
  // Blocks until it has come, counted as owed on that connection in the meantime.
  void AwaitAsOwed(const Late& late, Connection connection);
  double Now() const { return m_clock(); }

  // How many owed answers are kept back beyond the clock's time. One whose client has let go of it (timed out, given
  // up, closed its connection) is no longer owed, though the server still holds it back: it would hide an answer that
  // the client does wait for.
  int LateAnswers() const;
  // The clock has moved: wakes those that wait, and calls the function that the battle rooms left.
  void TimeMoved();
  void OnTimeMoved(std::function<void()> onTimeMoved);

 private:
  struct Delay {
    double seconds;
    double upTo;
  };

  // The delay of the longest prefix that fits, if it is one.
  const Delay* Find(const std::string& path) const;
  bool HasComeLocked(const Late& late) const;

  std::function<double()> m_clock;
  uint64_t m_seed;
  mutable std::mutex m_mutex;
  std::condition_variable m_moved;
  std::map<std::string, Delay> m_delays;
  std::map<std::string, uint64_t> m_draws;
  struct OwedAnswer {
    Late late;
    Connection connection;
    // The socket of the connection's client end, found once.
    int clientEnd = -1;
  };
  std::map<uint64_t, OwedAnswer> m_owed;
  uint64_t m_lastOwed = 0;
  uint64_t m_round = 0;
  bool m_isClosed = false;
  std::function<void()> m_onTimeMoved;
};

}  // namespace fk::server
