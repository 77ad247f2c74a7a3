#include "server/web/faults.h"

#include <algorithm>
#include <utility>

namespace fk::server {

void Faults::Add(Fault fault) {
  const std::scoped_lock lock(m_mutex);
  m_faults.push_back(std::move(fault));
}

void Faults::Clear() {
  std::unique_lock lock(m_mutex);
  m_faults.clear();
  m_released += static_cast<int>(std::exchange(m_stalled, {}).size());
  ++m_timesCleared;
  m_cleared.notify_all();
  m_carriedOut.wait(lock, [this] { return m_released == 0 || m_isClosed; });
}

void Faults::Close() {
  const std::scoped_lock lock(m_mutex);
  m_isClosed = true;
  m_stalled.clear();
  m_cleared.notify_all();
  m_carriedOut.notify_all();
}

HttpReply Faults::Meet(const HttpRequest& request, const Serve& serve) {
  std::unique_lock lock(m_mutex);
  ++m_counts[request.path];
  std::optional<Fault> fault;
  const auto due = std::ranges::find_if(m_faults, [&](const Fault& candidate) {
    return candidate.times != 0 && request.path.starts_with(candidate.pathPrefix);
  });
  if (due != m_faults.end()) {
    if (due->times > 0) --due->times;
    fault = *due;
  }
  bool isReleased = false;
  if (fault && fault->kind == Kind::Stall && !m_isClosed) {
    m_stalled.push_back(request.clientPort);
    const int before = m_timesCleared;
    m_cleared.wait(lock, [&] { return m_timesCleared != before || m_isClosed; });
    isReleased = !m_isClosed;
  }
  if (m_isClosed) fault = Fault{Kind::Closed};
  lock.unlock();
  // Counted off even when serving throws, or Clear would wait for ever.
  HttpReply reply;
  try {
    reply = serve(fault);
  } catch (...) {
    CarriedOut(isReleased);
    throw;
  }
  CarriedOut(isReleased);
  return reply;
}

void Faults::CarriedOut(bool isReleased) {
  if (!isReleased) return;
  const std::scoped_lock lock(m_mutex);
  --m_released;
  m_carriedOut.notify_all();
}

int Faults::Stalled() const {
  const std::scoped_lock lock(m_mutex);
  return static_cast<int>(m_stalled.size());
}

bool Faults::IsStalling(int clientPort) const {
  const std::scoped_lock lock(m_mutex);
  return std::ranges::count(m_stalled, clientPort) > 0;
}

int Faults::Count(const std::string& pathPrefix) const {
  const std::scoped_lock lock(m_mutex);
  int total = 0;
  for (const auto& [path, count] : m_counts) total += path.starts_with(pathPrefix) ? count : 0;
  return total;
}

}  // namespace fk::server
