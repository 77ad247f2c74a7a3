/*
 * Accepts TLS connections on the loopback address and carries records between them and one
 * handler. A single thread runs the io_context, and the handler is called there for records, ticks
 * and closed connections, so the peers need no lock. Each Peer numbers, acknowledges and, if
 * Delays are in use, holds back what it sends. Other threads see only the atomic counters and what
 * sentMutex guards; whatever else they need done is posted to the listener's thread.
 */
#include "server/battle/record_listener.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "battle/protocol/record_stream.h"
#include "server/delays.h"

namespace fk::server {
namespace {

using asio::ip::tcp;
using std::chrono::steady_clock;

constexpr auto kTickInterval = std::chrono::milliseconds(5);
// Several times the interval of the clients' keep-alive.
constexpr auto kSilenceLimit = std::chrono::minutes(2);
// Beyond this a connection is still accepted, but its socket is closed as soon as the accept
// callback ends.
constexpr size_t kMaxPeers = 256;

}  // namespace

struct RecordListener::State {
  // The TLS context and the io_context come first because members are destroyed in reverse order,
  // and the acceptor, the timer and the peers' streams depend on them.
  asio::ssl::context tls = RecordStream::MakeContext();
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer ticker{io};
  uint16_t port = 0;
  Handler* handler = nullptr;
  std::map<PeerId, std::shared_ptr<Peer>> peers;
  PeerId lastPeer = 0;
  std::thread thread;
  Delays* delays = nullptr;
  // Counts the calls of the handler: what one call sends to a peer shares one delay.
  uint64_t round = 0;
  // Records held back by all peers together. It is atomic because the clock's callback reads it
  // from outside the listener's thread.
  std::atomic<int> lateRecords = 0;
  // For other threads, which may not look at the peers.
  std::atomic<int> peerCount = 0;
  // Guards the two containers below, which the listener's thread writes and other threads read.
  mutable std::mutex sentMutex;
  std::map<int, uint32_t> sentByClientPort;
  // Those that are closed while the handler has yet to hear of it.
  std::set<int> closingClientPorts;

  void Accept();
  void Tick();
  void OnTick();
  void Drop(PeerId id);
  void SendDue();
  // Runs the work on the listener's thread and returns once it is done.
  void RunOnThread(std::function<void()> work);
};

class RecordListener::Peer : public RecordStream {
 public:
  Peer(State& state, PeerId id, tcp::socket socket)
      : RecordStream(std::move(socket), state.tls), m_state(state), m_id(id), m_key("rooms " + std::to_string(id)) {
    asio::error_code error;
    const auto client = Tls().lowest_layer().remote_endpoint(error);
    const auto server = Tls().lowest_layer().local_endpoint(error);
    m_connection = {.clientPort = client.port(), .serverPort = server.port()};
    // Only connections that come from this same process are delayed.
    m_isDelayed = state.delays && !error && Delays::IsFromThisProcess(client.port(), server.port());
    if (!error) {
      const std::scoped_lock lock(state.sentMutex);
      // An entry of 0 marks the port as connected before anything has been sent, which HasLetGo
      // relies on.
      state.sentByClientPort[m_connection.clientPort] = 0;
    }
  }
  int ClientPort() const { return m_connection.clientPort; }

  void Start() { Handshake(asio::ssl::stream_base::server); }
  void Send(uint16_t payloadType, std::string_view payload) {
    // Numbers start at 1. Acknowledgements take none, as they carry the number of the record they
    // answer.
    Post({++m_written, 0, payloadType, std::string(payload)});
  }
  // The time starts at construction, so a client that connects and never sends a record is dropped
  // as well.
  bool HasFallenSilent() const { return steady_clock::now() - m_lastHeard > kSilenceLimit; }

  // Those whose time has come, in order.
  void SendDue() {
    // Only a delayed peer ever queues anything, so delays is set whenever the queue is not empty.
    // The loop stops at the first record that is not due, which keeps the order.
    while (!m_late.empty() && m_state.delays->HasCome(m_late.front().late)) {
      Hand(m_late.front().record);
      m_late.pop_front();
      --m_state.lateRecords;
    }
  }
  void Discard() {
    m_state.lateRecords -= static_cast<int>(m_late.size());
    m_late.clear();
  }

 private:
  struct LateRecord {
    LinkRecord record;
    Delays::Late late;
    // For an acknowledgement, which is what the client counts as owed.
    std::optional<Delays::Owed> owed;
  };

  void OnSecured() override {}

  void OnRecord(LinkRecord record) override {
    m_lastHeard = steady_clock::now();
    // A new round before the handler runs lets its replies to this peer and the acknowledgement
    // after them share one delay.
    ++m_state.round;
    if (!record.IsControl()) m_state.handler->OnRecord(m_id, record.payloadType, record.payload);
    Post({record.sequence, kLinkControlOption, kLinkAcknowledge}, true);
  }

  void OnEnded(std::optional<RecordLinkConnectionError>, std::string_view) override { m_state.Drop(m_id); }

  // Keeps records in order whatever delays are drawn. What is due goes first; if something still
  // waits, the new record may not be due before the last of it. With the last one due at 40, a
  // record drawn for 25 waits until 40, and one drawn for 60 keeps its 60.
  void Post(LinkRecord record, bool isAcknowledgement = false) {
    std::optional<Delays::Late> late = Draw();
    if (m_isDelayed) SendDue();
    if (!m_late.empty() && (!late || m_late.back().late.due > late->due)) late = m_late.back().late;
    if (!late || m_state.delays->HasCome(*late)) return Hand(record);
    std::optional<Delays::Owed> owed;
    if (isAcknowledgement) owed.emplace(*m_state.delays, *late, m_connection);
    m_late.push_back({std::move(record), *late, std::move(owed)});
    ++m_state.lateRecords;
  }

  void Hand(const LinkRecord& record) {
    Write(record);
    // Returning for a closed stream matters: the assignment below would put back the port that
    // Drop has removed, and HasLetGo would stay false.
    if (record.IsControl() || IsClosed()) return;
    const std::scoped_lock lock(m_state.sentMutex);
    m_state.sentByClientPort[m_connection.clientPort] = record.sequence;
  }

  // Once for each call of the handler.
  std::optional<Delays::Late> Draw() {
    if (!m_isDelayed) return std::nullopt;
    // Draws only if the round has changed since the last draw. Rounds are counted from 1 and
    // m_drawnIn starts at 0, so the first call draws.
    if (std::exchange(m_drawnIn, m_state.round) != m_state.round) m_drawn = m_state.delays->Draw(Delays::kRooms, m_key);
    return m_drawn;
  }

  State& m_state;
  PeerId m_id;
  std::string m_key;
  uint32_t m_written = 0;
  steady_clock::time_point m_lastHeard = steady_clock::now();
  Delays::Connection m_connection;
  bool m_isDelayed = false;
  uint64_t m_drawnIn = 0;
  std::optional<Delays::Late> m_drawn;
  std::deque<LateRecord> m_late;
};

void RecordListener::State::Accept() {
  acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
    if (!error && peers.size() < kMaxPeers) {
      // Ids count upwards and are not taken again, so a late call for a closed peer cannot reach a
      // newer one.
      const PeerId id = ++lastPeer;
      (peers[id] = std::make_shared<Peer>(*this, id, std::move(socket)))->Start();
      peerCount = static_cast<int>(peers.size());
    }
    Accept();
  });
}

void RecordListener::State::Tick() {
  ticker.expires_after(kTickInterval);
  ticker.async_wait([this](asio::error_code) {
    for (const auto& [id, peer] : peers) {
      // Drop leaves the map as it is and posts the removal, so the loop can go on.
      if (peer->HasFallenSilent()) Drop(id);
    }
    OnTick();
    Tick();
  });
}

void RecordListener::State::OnTick() {
  // What is already due goes out before the handler adds more, and the tick's own records then get
  // a round of their own.
  SendDue();
  ++round;
  handler->OnTick();
}

// Must not be called on the listener's thread, nor when that thread is not running: the wait would
// never end.
void RecordListener::State::RunOnThread(std::function<void()> work) {
  std::promise<void> done;
  auto finished = done.get_future();
  asio::post(io, [work = std::move(work), done = std::move(done)]() mutable {
    work();
    done.set_value();
  });
  finished.wait();
}

void RecordListener::State::SendDue() {
  if (lateRecords == 0) return;
  for (const auto& [id, peer] : peers) peer->SendDue();
}

// The handler hears of it afterwards, as it may be in the middle of a broadcast.
void RecordListener::State::Drop(PeerId id) {
  const auto found = peers.find(id);
  if (found == peers.end()) return;
  found->second->Close();
  found->second->Discard();
  {
    // The port moves from one container to the other under a single lock, so no reader finds it in
    // neither while the handler has yet to be told.
    const std::scoped_lock lock(sentMutex);
    sentByClientPort.erase(found->second->ClientPort());
    closingClientPorts.insert(found->second->ClientPort());
  }
  asio::post(io, [this, id, clientPort = found->second->ClientPort()] {
    ++round;
    // A peer can be dropped twice before this runs. Only the first erase finds it, so the handler
    // hears of it once.
    if (peers.erase(id)) {
      peerCount = static_cast<int>(peers.size());
      handler->OnClosed(id);
    }
    const std::scoped_lock lock(sentMutex);
    closingClientPorts.erase(clientPort);
  });
}

RecordListener::RecordListener(uint16_t port, const std::filesystem::path& certificate,
                               const std::filesystem::path& key, Delays* delays)
    : m_state(std::make_unique<State>()) {
  m_state->delays = delays;
  m_state->tls.use_certificate_chain_file(certificate);
  m_state->tls.use_private_key_file(key, asio::ssl::context::pem);
  // Binds to loopback only. With port 0 the system picks a free one, which is why the port is read
  // back.
  m_state->acceptor = tcp::acceptor(m_state->io, {asio::ip::address_v4::loopback(), port});
  m_state->port = m_state->acceptor.local_endpoint().port();
}

RecordListener::~RecordListener() { Stop(); }

// The order matters. The clock's callback goes first, as a RunOnThread after the stop would wait
// for ever. The connections are dropped while the thread still runs, so that the handler hears of
// each. A second call, or one without Start, does nothing.
void RecordListener::Stop() {
  if (!m_state->thread.joinable()) return;
  if (m_state->delays) m_state->delays->OnTimeMoved(nullptr);
  DropConnections();
  m_state->io.stop();
  m_state->thread.join();
}

void RecordListener::Start(Handler& handler) {
  m_state->handler = &handler;
  // Accept and Tick come before the thread, since run() returns at once when it has no work. The
  // handler must live until Stop.
  m_state->Accept();
  m_state->Tick();
  m_state->thread = std::thread([this] { m_state->io.run(); });
  // Whatever is due by the new time goes before the clock's owner looks at its sockets again.
  if (m_state->delays) {
    m_state->delays->OnTimeMoved([state = m_state.get()] {
      if (state->peerCount > 0 || state->lateRecords > 0) state->RunOnThread([state] { state->OnTick(); });
    });
  }
}

uint16_t RecordListener::Port() const { return m_state->port; }

std::map<int, uint32_t> RecordListener::RecordsSent() const {
  const std::scoped_lock lock(m_state->sentMutex);
  return m_state->sentByClientPort;
}

// True only once the handler has been told of the close, and also for a port that was never
// connected.
bool RecordListener::HasLetGo(int clientPort) const {
  const std::scoped_lock lock(m_state->sentMutex);
  return !m_state->sentByClientPort.contains(clientPort) && !m_state->closingClientPorts.contains(clientPort);
}

uint32_t RecordListener::RecordsSent(int clientPort) const {
  const std::scoped_lock lock(m_state->sentMutex);
  const auto found = m_state->sentByClientPort.find(clientPort);
  return found == m_state->sentByClientPort.end() ? 0 : found->second;
}

// Looks at the peers without a lock, so it belongs on the listener's thread, as in a call of the
// handler. An unknown peer is ignored.
void RecordListener::Send(PeerId peer, uint16_t payloadType, std::string_view payload) {
  const auto found = m_state->peers.find(peer);
  if (found != m_state->peers.end()) found->second->Send(payloadType, payload);
}

void RecordListener::Close(PeerId peer) { m_state->Drop(peer); }

void RecordListener::DropConnections() {
  std::promise<void> done;
  auto finished = done.get_future();
  asio::post(m_state->io, [this, done = std::move(done)]() mutable {
    for (const auto& [id, peer] : m_state->peers) m_state->Drop(id);
    // Posted after the removals that Drop has posted, so it runs behind them, and the caller goes
    // on only when the handler has heard of every close.
    asio::post(m_state->io, [done = std::move(done)]() mutable { done.set_value(); });
  });
  finished.wait();
}

}  // namespace fk::server
