#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fk::server {

// The mishaps that a test has ordered for coming requests. Any thread may use it.
class Faults {
 public:
  enum class Kind { Refuse, Stall, DropReply, Closed };

  struct Fault {
    Kind kind;
    std::string pathPrefix;
    int times = 0;  // negative for always
    int status = 0;
  };

  void Add(Fault fault);
  // Forgets them all and lets the stalled requests go on: from now on none counts as stalled, whenever its thread
  // gets to run.
  void Clear();
  // For good: from now on every request is turned away, the stalled ones included.
  void Close();

  // Counts a request and returns what is to befall it. A stall takes place in here. The port is that of the client's
  // end of the connection.
  std::optional<Fault> Meet(const std::string& path, int clientPort);

  int Stalled() const;
  bool IsStalling(int clientPort) const;
  int Count(const std::string& pathPrefix) const;

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_cleared;
  std::vector<Fault> m_faults;
  std::map<std::string, int> m_counts;
  // The client ports of the requests that are stalled.
  std::vector<int> m_stalled;
  int m_timesCleared = 0;
  bool m_isClosed = false;
};

}  // namespace fk::server
