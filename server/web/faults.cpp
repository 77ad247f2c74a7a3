#include "server/web/faults.h"

#include <algorithm>

namespace fk::server {

void Faults::Add(Fault fault) {
  const std::scoped_lock lock(m_mutex);
  m_faults.push_back(std::move(fault));
}

void Faults::Clear() {
  const std::scoped_lock lock(m_mutex);
  m_faults.clear();
  m_stalled.clear();
  ++m_timesCleared;
  m_cleared.notify_all();
}

void Faults::Close() {
  const std::scoped_lock lock(m_mutex);
  m_isClosed = true;
  m_stalled.clear();
  m_cleared.notify_all();
}

std::optional<Faults::Fault> Faults::Meet(const std::string& path, int clientPort) {
  std::unique_lock lock(m_mutex);
  ++m_counts[path];
  std::optional<Fault> fault;
  const auto due = std::ranges::find_if(
      m_faults, [&](const Fault& candidate) { return candidate.times != 0 && path.starts_with(candidate.pathPrefix); });
  if (due != m_faults.end()) {
    if (due->times > 0) --due->times;
    fault = *due;
  }
  if (fault && fault->kind == Kind::Stall && !m_isClosed) {
    m_stalled.push_back(clientPort);
    m_cleared.wait(lock, [this, before = m_timesCleared] { return m_timesCleared != before || m_isClosed; });
  }
  return m_isClosed ? Fault{Kind::Closed} : fault;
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
