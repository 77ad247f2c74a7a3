#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/web/https_server.h"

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
  // Forgets them all and lets the stalled requests go on: from now on none counts as stalled, and it returns once they
  // have been carried out, so that none comes after a request that is made later.
  void Clear();
  // For good: from now on every request is turned away, the stalled ones included.
  void Close();

  // Counts a request, holds it while it is stalled, and then has `serve` carry it out with what is to befall it.
  using Serve = std::function<HttpReply(const std::optional<Fault>& fault)>;
  HttpReply Meet(const HttpRequest& request, const Serve& serve);

  int Stalled() const;
  bool IsStalling(int clientPort) const;
  int Count(const std::string& pathPrefix) const;

 private:
  void CarriedOut(bool isReleased);

  mutable std::mutex m_mutex;
  std::condition_variable m_cleared;
  std::condition_variable m_carriedOut;
  std::vector<Fault> m_faults;
  std::map<std::string, int> m_counts;
  // The client ports of the requests that are stalled.
  std::vector<int> m_stalled;
  // Those that have been let go on, until they have been carried out.
  int m_released = 0;
  int m_timesCleared = 0;
  bool m_isClosed = false;
};

}  // namespace fk::server
