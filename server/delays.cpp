/*
 * Decides how late an answer may go and keeps count of those held back. Draw picks a due time from
 * the delay set for a path, and HasCome or AwaitAsOwed tells when it is reached. An Owed object
 * registers a held answer for as long as it lives, and LateAnswers counts those whose client end
 * is still open. One mutex guards the shared state.
 */
#include "server/delays.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <vector>

namespace fk::server {
namespace {

// For a clock that nobody says has moved.
constexpr auto kLongestWait = std::chrono::milliseconds(20);

uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
  value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

// Written out, not left to std::hash, whose values may differ between libraries: the same seed and
// key then give the same draws everywhere.
uint64_t HashOf(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
  return hash;
}

// From 0 up to 1.
double Fraction(uint64_t value) {
  // A double holds 53 significant bits, so the top 53 convert exactly and the largest result stays
  // below 1. Converting all 64 could round up to 1.
  constexpr int kBits = 53;
  return static_cast<double>(value >> (64 - kBits)) / static_cast<double>(uint64_t{1} << kBits);
}

std::optional<int> PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return std::nullopt;
}

// Both ports must match in this direction. For a client on port 50000 and a server on 8443, the
// client's socket has 50000 as its own port, while the accepted socket in the same process has
// 8443 and does not match. A descriptor of -1, or one that is no socket, fails getsockname and
// gives false.
bool IsClientEnd(int socket, const Delays::Connection& connection) {
  sockaddr_storage own{}, peer{};
  socklen_t ownSize = sizeof own, peerSize = sizeof peer;
  return getsockname(socket, reinterpret_cast<sockaddr*>(&own), &ownSize) == 0 &&
         PortOf(own) == connection.clientPort &&
         getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
         PortOf(peer) == connection.serverPort;
}

// The socket of this process whose own port and peer's port are those of the connection's client end, if one is.
std::optional<int> ClientEndOf(const Delays::Connection& connection) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    int socket = -1;
    std::from_chars(name.data(), name.data() + name.size(), socket);
    if (IsClientEnd(socket, connection)) return socket;
  }
  return std::nullopt;
}

}  // namespace

Delays::Owed::Owed(Delays& delays, Late late, Connection connection) : m_delays(&delays) {
  // Looked up before the lock is taken, since it walks all open descriptors. When none is found
  // the answer is stored with -1, and LateAnswers never counts it.
  const int clientEnd = ClientEndOf(connection).value_or(-1);
  const std::scoped_lock lock(delays.m_mutex);
  m_id = ++delays.m_lastOwed;
  delays.m_owed.emplace(m_id, OwedAnswer{late, connection, clientEnd});
}

Delays::Owed::~Owed() {
  if (!m_delays) return;
  const std::scoped_lock lock(m_delays->m_mutex);
  m_delays->m_owed.erase(m_id);
}

Delays::Delays(std::function<double()> clock, uint64_t seed) : m_clock(std::move(clock)), m_seed(seed) {}

void Delays::Set(const std::string& prefix, double seconds, std::optional<double> upTo) {
  const std::scoped_lock lock(m_mutex);
  m_delays[prefix] = {seconds, std::max(seconds, upTo.value_or(seconds))};
}

void Delays::Clear() {
  {
    const std::scoped_lock lock(m_mutex);
    m_delays.clear();
    // Every Late drawn so far carries an older round and so counts as come. The block ends before
    // TimeMoved, which locks the same mutex and would otherwise deadlock.
    ++m_round;
  }
  TimeMoved();
}

void Delays::Close() {
  {
    const std::scoped_lock lock(m_mutex);
    m_delays.clear();
    m_isClosed = true;
    m_onTimeMoved = nullptr;
  }
  m_moved.notify_all();
}

bool Delays::IsFromThisProcess(int clientPort, int serverPort) {
  return ClientEndOf({.clientPort = clientPort, .serverPort = serverPort}).has_value();
}

// Call it with m_mutex held, and use the pointer no longer than that, as it points into m_delays.
// The longest prefix decides even when its delay is 0: with "a" at 5 seconds and "a/b" at 0, the
// path "a/b/c" is not late at all.
const Delays::Delay* Delays::Find(const std::string& path) const {
  const Delay* delay = nullptr;
  size_t longest = 0;
  for (const auto& [prefix, candidate] : m_delays) {
    if (path.starts_with(prefix) && prefix.size() >= longest) {
      delay = &candidate;
      longest = prefix.size();
    }
  }
  return delay && delay->upTo > 0 ? delay : nullptr;
}

bool Delays::Covers(const std::string& path) const {
  const std::scoped_lock lock(m_mutex);
  return Find(path) != nullptr;
}

std::optional<Delays::Late> Delays::Draw(const std::string& path, const std::string& key) {
  const std::scoped_lock lock(m_mutex);
  const Delay* delay = Find(path);
  if (!delay) return std::nullopt;
  // The key's counter makes each draw differ from the one before, whatever other keys do in
  // between. With a delay of 2 up to 4 seconds, a fraction of 0.25 gives 2.5 seconds from now.
  const uint64_t draw = Mix(m_seed ^ Mix(HashOf(key) + m_draws[key]++));
  const double seconds = delay->seconds + (delay->upTo - delay->seconds) * Fraction(draw);
  return Late{m_clock() + seconds, m_round};
}

bool Delays::HasCome(const Late& late) const {
  const std::scoped_lock lock(m_mutex);
  return HasComeLocked(late);
}

bool Delays::HasComeLocked(const Late& late) const {
  return m_isClosed || late.round != m_round || m_clock() >= late.due;
}

void Delays::AwaitAsOwed(const Late& late, Connection connection) {
  // Declared before the lock because its constructor and destructor both take the mutex: it
  // registers before the lock is held, and is destroyed after the lock is released.
  const Owed owed(*this, late, connection);
  std::unique_lock lock(m_mutex);
  while (!HasComeLocked(late)) m_moved.wait_for(lock, kLongestWait);
}

// A client that lets go of an answer closes its end of the connection, so the answer stops counting the moment that it
// does: by the clock of the client, not of the thread that would send the answer. A socket that has taken the closed
// one's number since is another connection.
int Delays::LateAnswers() const {
  std::vector<OwedAnswer> waiting;
  {
    const std::scoped_lock lock(m_mutex);
    for (const auto& [id, owed] : m_owed) {
      if (!HasComeLocked(owed.late)) waiting.push_back(owed);
    }
  }
  return static_cast<int>(std::ranges::count_if(
      waiting, [](const OwedAnswer& owed) { return IsClientEnd(owed.clientEnd, owed.connection); }));
}

void Delays::TimeMoved() {
  std::function<void()> onTimeMoved;
  {
    const std::scoped_lock lock(m_mutex);
    // Copied so that it can be called without the mutex, which lets the function call back into
    // this object.
    onTimeMoved = m_onTimeMoved;
  }
  m_moved.notify_all();
  if (onTimeMoved) onTimeMoved();
}

void Delays::OnTimeMoved(std::function<void()> onTimeMoved) {
  const std::scoped_lock lock(m_mutex);
  m_onTimeMoved = std::move(onTimeMoved);
}

}  // namespace fk::server
