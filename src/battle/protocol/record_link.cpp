/*
 * Carries a client's connections on one io context: each connects, shakes hands over TLS and then
 * sends numbered records, which the server acknowledges by number. Socket handlers leave what the
 * caller should hear in a queue, and reclink_update delivers it. Calls that take a handle look it
 * up in g_link, which reclink_initialize makes, and do nothing when it is not there. A caller
 * connects, sets the cipher, exchanges keys and only then writes.
 */
#include "battle/protocol/record_link.h"

#include <fmt/format.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <deque>
#include <map>

#include "battle/protocol/record_stream.h"

namespace fk {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using enum RecordLinkConnectionError;

class Connection;

struct Link {
  RecordLinkSettings settings;
  RecordLinkLogLevel logLevel = RecordLinkLogLevel::EMERG;
  asio::ssl::context tls = RecordStream::MakeContext();
  asio::io_context io{1};
  std::map<RecordLinkHandle, std::shared_ptr<Connection>> connections;
  // What the sockets have brought, waiting for the next update.
  std::deque<std::pair<RecordLinkHandle, std::function<void()>>> events;

  double Seconds() const {
    if (settings.seconds) return settings.seconds();
    return std::chrono::duration<double>(steady_clock::now().time_since_epoch()).count();
  }
};

// These three stand outside the link, so they outlast reclink_finalize and a new
// reclink_initialize.
std::function<uint32_t(uint16_t localPort)> g_recordsSent;
std::function<void()> g_afterWrite;
std::function<void(uint16_t localPort)> g_afterClose;

// Shared, so that a callback may finalise the link under the update that runs it.
std::shared_ptr<Link> g_link;
// Only counts up, even across links, so a stale handle or queued event cannot reach a newer
// connection. The first handle is 1, which leaves 0 for none.
RecordLinkHandle g_lastHandle = 0;

// Goes through its phases in order, a numeric address skipping Resolving, and each phase restarts
// the clocks. m_written and m_acknowledged number this end's records, m_read the server's.
class Connection : public RecordStream {
 public:
  RecordLinkCallback onConnect, onDisconnect;
  RecordLinkErrorCallback onError;
  RecordLinkRecordCallback onRecord;
  RecordLinkCipher cipher;

  Connection(Link& link, RecordLinkHandle handle, std::string address, milliseconds timeout)
      : RecordStream(tcp::socket(link.io), link.tls),
        m_link(link),
        m_handle(handle),
        m_address(std::move(address)),
        m_timeout(timeout),
        m_resolver(link.io) {}

  void Open(RecordLinkConnectionType type, uint16_t port) {
    if (type != RecordLinkConnectionType::TCP || port == 0) return End(CONNECT_ERROR, "not a TCP port");
    asio::error_code notNumeric;
    const auto numeric = asio::ip::make_address(m_address, notNumeric);
    if (!notNumeric) return Connect({{numeric, port}});
    Enter(Phase::Resolving);
    m_resolver.async_resolve(m_address, std::to_string(port),
                             WhileOpen([this](asio::error_code error, const auto& found) {
                               if (error) return End(RESOLVE_ADDRESS_ERROR, error.message());
                               Connect({found.begin(), found.end()});
                             }));
  }

  // Starts only from Connected, with the cipher set beforehand. An empty address is refused
  // because OpenSSL would then check no host name at all.
  bool ExchangeKeys(RecordLinkCallback onDone) {
    if (IsClosed() || m_phase != Phase::Connected || cipher.type != RecordLinkCipherType::ECDH) return false;
    // Takes a name or a numeric address, and checks the certificate against it.
    if (m_address.empty() || !SSL_set1_host(Tls().native_handle(), m_address.c_str())) return false;
    m_onKeysExchanged = std::move(onDone);
    Enter(Phase::ExchangingKeys);
    Handshake(asio::ssl::stream_base::client);
    return true;
  }

  bool Send(uint16_t options, uint16_t payloadType, std::string_view payload) {
    if (m_phase != Phase::Secure) return false;
    // With nothing outstanding, the wait for an answer starts at this write. Otherwise a record
    // written after 19 quiet seconds, under the default 20, would be given up one second later.
    if (m_acknowledged == m_written) MarkTime();
    Write({++m_written, options, payloadType, std::string(payload)});
    return !IsClosed();
  }

  // A connection or a key exchange, or the acknowledgement of each record written, and what a server in this process
  // has sent and this end not read yet.
  int AnswersOwed() const {
    // Written 5, acknowledged 3, sent 7 and read 6 make 2 + 1 = 3. Connected owes nothing, as the
    // next step is the caller's. The unsigned sent - m_read would wrap if m_read were ahead, hence
    // the test.
    if (IsClosed()) return 0;
    if (m_phase != Phase::Secure) return m_phase == Phase::Connected ? 0 : 1;
    const uint32_t sent = g_recordsSent && m_localPort != 0 ? g_recordsSent(m_localPort) : 0;
    return static_cast<int>(m_written - m_acknowledged) + static_cast<int>(sent > m_read ? sent - m_read : 0);
  }
  bool OwesAnswer() const { return AnswersOwed() > 0; }
  uint16_t LocalPort() const { return m_localPort; }

  // A quiet connection asks for a sign of life by the link's clock; an answer that does not come is given up by the
  // machine's.
  void WatchDeadline() {
    // The keep-alive puts m_written ahead of m_acknowledged, so later passes go on to the limit
    // below. By default a silent server is asked after 20 seconds and given up about 20 later.
    if (m_phase == Phase::Secure && m_written == m_acknowledged) {
      const double quiet = m_link.Seconds() - m_quietSince;
      if (quiet >= std::chrono::duration<double>(m_link.settings.keepAlive).count())
        Send(kLinkControlOption, kLinkKeepAlive, {});
      return;
    }
    // Each phase has the time-out to itself: with 5000 ms, a name resolved after four seconds
    // still leaves five to connect. In Secure, each acknowledgement restarts the wait.
    const auto limit = m_phase == Phase::Secure ? m_link.settings.keepAlive : m_timeout;
    if (steady_clock::now() - m_since < limit) return;
    switch (m_phase) {
      case Phase::Resolving: return End(RESOLVE_ADDRESS_TIMEOUT);
      case Phase::Connecting: return End(CONNECT_TIMEOUT);
      case Phase::Connected: return;
      case Phase::ExchangingKeys: return End(KEY_EXCHANGE_RESPONSE_ERROR, "no answer");
      case Phase::Secure: return End(KEEPALIVE_TIMEOUT);
    }
  }

 private:
  enum class Phase { Resolving, Connecting, Connected, ExchangingKeys, Secure };

  void Enter(Phase phase) {
    m_phase = phase;
    MarkTime();
  }
  void MarkTime() {
    m_since = steady_clock::now();
    m_quietSince = m_link.Seconds();
  }

  // The callback is looked up when its turn comes, so it may be set after the event happened.
  template <class Callback, class... Args>
  void Report(const Callback& callback, Args... args) {
    // The captured pointer and reference hold because reclink_update runs an event only while it
    // finds the connection, and keeps it alive meanwhile. The event owns the payload, so the view
    // that a callback gets ends with the event.
    m_link.events.emplace_back(m_handle, [this, &callback, args...] {
      if (Callback running = callback) running(m_handle, args...);
    });
  }

  void Connect(const std::vector<tcp::endpoint>& endpoints) {
    Enter(Phase::Connecting);
    asio::async_connect(Tls().lowest_layer(), endpoints, WhileOpen([this](asio::error_code error, const auto&) {
                          if (error) return End(CONNECT_ERROR, error.message());
                          asio::error_code unknown;
                          // On failure the port is 0, which AnswersOwed and reclink_close read as
                          // none.
                          m_localPort = Tls().lowest_layer().local_endpoint(unknown).port();
                          Enter(Phase::Connected);
                          Report(onConnect);
                        }));
  }

  void OnSecured() override {
    Enter(Phase::Secure);
    Report(m_onKeysExchanged);
  }

  void OnRecord(LinkRecord record) override {
    if (!record.IsControl()) {
      m_read = record.sequence;
      return Report(onRecord, record.sequence, record.options, record.payloadType, std::move(record.payload));
    }
    if (record.payloadType != kLinkAcknowledge) return End(READ_INVALID_RECORD_ERROR);
    // Broadcasts do not restart the wait: the server wants to hear from a client that only watches, too.
    MarkTime();
    // Covers the records up to that number: 5 settles 1 to 5. It is one of this end's numbers, so
    // it must not go into m_read.
    m_acknowledged = record.sequence;
  }

  void OnEnded(std::optional<RecordLinkConnectionError> error, std::string_view reason) override {
    // A higher level prints more, so the initial EMERG keeps this silent and ERR or above lets it
    // through.
    if (error && m_link.logLevel >= RecordLinkLogLevel::ERR) {
      fmt::print(stderr, "record link to {}: {} {}\n", m_address, NameOf(*error), reason);
    }
    if (error) {
      Report(onError, *error);
    } else {
      Report(onDisconnect);
    }
    // Queued behind the report, so the callback's turn still finds the connection, and the map
    // stays unchanged while MoveBytes walks it.
    m_link.events.emplace_back(m_handle, [handle = m_handle] { reclink_close(handle); });
  }

  Link& m_link;
  RecordLinkHandle m_handle;
  std::string m_address;
  milliseconds m_timeout;
  tcp::resolver m_resolver;
  RecordLinkCallback m_onKeysExchanged;
  Phase m_phase = Phase::Connecting;
  steady_clock::time_point m_since;
  double m_quietSince = 0;
  uint32_t m_written = 0;
  uint32_t m_acknowledged = 0;
  uint16_t m_localPort = 0;
  // The sequence of the last record read that was not an acknowledgement.
  uint32_t m_read = 0;
};

std::shared_ptr<Connection> Find(RecordLinkHandle handle) {
  if (!g_link) return nullptr;
  const auto found = g_link->connections.find(handle);
  return found == g_link->connections.end() ? nullptr : found->second;
}

void MoveBytes(Link& link) {
  // A context that ran out of work counts as stopped, and poll would return at once without this.
  link.io.restart();
  link.io.poll();
  for (const auto& [handle, connection] : link.connections) connection->WatchDeadline();
}

}  // namespace

// Closes the connections of a running link first. The new link goes into g_link only when
// complete, so a CA file that does not load leaves none and returns false. The log level starts
// over at EMERG.
bool reclink_initialize(const RecordLinkSettings& settings) {
  reclink_finalize();
  try {
    auto link = std::make_shared<Link>();
    link->settings = settings;
    link->tls.set_verify_mode(asio::ssl::verify_peer);
    if (settings.caFile.empty()) {
      link->tls.set_default_verify_paths();
    } else {
      link->tls.load_verify_file(settings.caFile);
    }
    g_link = std::move(link);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "record link: {}\n", failure.what());
  }
  return g_link != nullptr;
}

// Each round reads the first entry afresh, because reclink_close erases it. Events still queued
// are dropped without running their callbacks.
void reclink_finalize() {
  while (g_link && !g_link->connections.empty()) reclink_close(g_link->connections.begin()->first);
  g_link.reset();
}

void reclink_set_output_log_level(RecordLinkLogLevel level) {
  if (g_link) g_link->logLevel = level;
}

void reclink_update() {
  const auto link = g_link;
  if (!link || link->connections.empty()) return;
  MoveBytes(*link);
  // Each connection's in the order that it came, and the connections one after another: which socket the thread
  // happened to read first says nothing.
  std::ranges::stable_sort(link->events, {}, &std::pair<RecordLinkHandle, std::function<void()>>::first);
  // What the callbacks cause waits for the next update, so that a failing retry cannot spin here.
  for (size_t due = link->events.size(); due > 0 && !link->events.empty(); --due) {
    // Taken out before it runs, because the callback may queue more, or call reclink_update itself
    // and empty the queue; the loop's second test covers that.
    const auto [handle, deliver] = std::move(link->events.front());
    link->events.pop_front();
    // An earlier callback may have closed the handle, and then the event is dropped. Holding the
    // pointer lets a callback close its own connection.
    if (const auto stillOpen = Find(handle)) deliver();
  }
}

int reclink_answers_owed() {
  const auto owes = [](const auto& entry) { return entry.second->OwesAnswer(); };
  if (!g_link || std::ranges::none_of(g_link->connections, owes)) return 0;
  MoveBytes(*g_link);
  int owed = 0;
  for (const auto& [handle, connection] : g_link->connections) owed += connection->AnswersOwed();
  return owed;
}

void reclink_set_records_sent(std::function<uint32_t(uint16_t localPort)> recordsSent) {
  g_recordsSent = std::move(recordsSent);
}

void reclink_set_after_write(std::function<void()> afterWrite) { g_afterWrite = std::move(afterWrite); }

void reclink_set_after_close(std::function<void(uint16_t localPort)> afterClose) {
  g_afterClose = std::move(afterClose);
}

// Runs one handler at most and checks no deadlines; only MoveBytes does that.
void reclink_await_answer(std::chrono::microseconds longest) {
  if (!g_link) return;
  g_link->io.restart();
  g_link->io.run_one_for(longest);
}

// A handle comes back even when opening fails at once, as with port 0. The error waits for the
// next reclink_update, which leaves time to set the callbacks.
RecordLinkHandle reclink_connect(RecordLinkConnectionType type, const std::string& address, uint16_t port,
                                 uint32_t timeoutMs) {
  if (!g_link) return 0;
  const RecordLinkHandle handle = ++g_lastHandle;
  const auto connection = std::make_shared<Connection>(*g_link, handle, address, milliseconds(timeoutMs));
  g_link->connections.emplace(handle, connection);
  connection->Open(type, port);
  return handle;
}

void reclink_set_connect_callback(RecordLinkHandle handle, RecordLinkCallback callback) {
  if (const auto connection = Find(handle)) connection->onConnect = std::move(callback);
}

void reclink_set_disconnect_callback(RecordLinkHandle handle, RecordLinkCallback callback) {
  if (const auto connection = Find(handle)) connection->onDisconnect = std::move(callback);
}

void reclink_set_error_callback(RecordLinkHandle handle, RecordLinkErrorCallback callback) {
  if (const auto connection = Find(handle)) connection->onError = std::move(callback);
}

void reclink_set_read_record_callback(RecordLinkHandle handle, RecordLinkRecordCallback callback) {
  if (const auto connection = Find(handle)) connection->onRecord = std::move(callback);
}

void reclink_set_cipher(RecordLinkHandle handle, RecordLinkCipher cipher) {
  if (const auto connection = Find(handle)) connection->cipher = cipher;
}

bool reclink_key_exchange(RecordLinkHandle handle, RecordLinkCallback onDone) {
  const auto connection = Find(handle);
  return connection && connection->ExchangeKeys(std::move(onDone));
}

bool reclink_write_record(RecordLinkHandle handle, RecordLinkRecordOption options, uint16_t payloadType,
                          std::string_view payload) {
  const auto connection = Find(handle);
  if (!connection || !connection->Send(static_cast<uint16_t>(options), payloadType, payload)) return false;
  // Keep-alives go through Send directly and do not run this.
  if (g_afterWrite) g_afterWrite();
  return true;
}

void reclink_close(RecordLinkHandle handle) {
  if (const auto connection = Find(handle)) {
    connection->Close();
    // Erased before the hook runs, so that a hook which uses this handle finds it closed. The
    // local pointer keeps the port readable.
    g_link->connections.erase(handle);
    if (g_afterClose && connection->LocalPort() != 0) g_afterClose(connection->LocalPort());
  }
}

// A connection that ended by itself still counts until reclink_update runs its queued closing.
size_t reclink_open_count() { return g_link ? g_link->connections.size() : 0; }

}  // namespace fk
