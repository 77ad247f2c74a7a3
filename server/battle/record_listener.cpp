#include "server/battle/record_listener.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <future>
#include <map>
#include <thread>

#include "battle/protocol/record_stream.h"

namespace fk::server {
namespace {

using asio::ip::tcp;
using std::chrono::steady_clock;

constexpr auto kTickInterval = std::chrono::milliseconds(5);
// Several times the interval of the clients' keep-alive.
constexpr auto kSilenceLimit = std::chrono::minutes(2);
constexpr size_t kMaxPeers = 256;

}  // namespace

struct RecordListener::State {
  asio::ssl::context tls = RecordStream::MakeContext();
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer ticker{io};
  uint16_t port = 0;
  Handler* handler = nullptr;
  std::map<PeerId, std::shared_ptr<Peer>> peers;
  PeerId lastPeer = 0;
  std::thread thread;

  void Accept();
  void Tick();
  void Drop(PeerId id);
};

class RecordListener::Peer : public RecordStream {
 public:
  Peer(State& state, PeerId id, tcp::socket socket)
      : RecordStream(std::move(socket), state.tls), m_state(state), m_id(id) {}

  void Start() { Handshake(asio::ssl::stream_base::server); }
  void Send(uint16_t payloadType, std::string_view payload) {
    Write({++m_written, 0, payloadType, std::string(payload)});
  }
  bool HasFallenSilent() const { return steady_clock::now() - m_lastHeard > kSilenceLimit; }

 private:
  void OnSecured() override {}

  void OnRecord(LinkRecord record) override {
    m_lastHeard = steady_clock::now();
    if (!record.IsControl()) m_state.handler->OnRecord(m_id, record.payloadType, record.payload);
    Write({record.sequence, kLinkControlOption, kLinkAcknowledge});
  }

  void OnEnded(std::optional<RecordLinkConnectionError>, std::string_view) override { m_state.Drop(m_id); }

  State& m_state;
  PeerId m_id;
  uint32_t m_written = 0;
  steady_clock::time_point m_lastHeard = steady_clock::now();
};

void RecordListener::State::Accept() {
  acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
    if (!error && peers.size() < kMaxPeers) {
      const PeerId id = ++lastPeer;
      (peers[id] = std::make_shared<Peer>(*this, id, std::move(socket)))->Start();
    }
    Accept();
  });
}

void RecordListener::State::Tick() {
  ticker.expires_after(kTickInterval);
  ticker.async_wait([this](asio::error_code) {
    for (const auto& [id, peer] : peers) {
      if (peer->HasFallenSilent()) Drop(id);
    }
    handler->OnTick();
    Tick();
  });
}

// The handler hears of it afterwards, as it may be in the middle of a broadcast.
void RecordListener::State::Drop(PeerId id) {
  const auto found = peers.find(id);
  if (found == peers.end()) return;
  found->second->Close();
  asio::post(io, [this, id] {
    if (peers.erase(id)) handler->OnClosed(id);
  });
}

RecordListener::RecordListener(uint16_t port, const std::filesystem::path& certificate,
                               const std::filesystem::path& key)
    : m_state(std::make_unique<State>()) {
  m_state->tls.use_certificate_chain_file(certificate);
  m_state->tls.use_private_key_file(key, asio::ssl::context::pem);
  m_state->acceptor = tcp::acceptor(m_state->io, {asio::ip::address_v4::loopback(), port});
  m_state->port = m_state->acceptor.local_endpoint().port();
}

RecordListener::~RecordListener() { Stop(); }

void RecordListener::Stop() {
  if (!m_state->thread.joinable()) return;
  DropConnections();
  m_state->io.stop();
  m_state->thread.join();
}

void RecordListener::Start(Handler& handler) {
  m_state->handler = &handler;
  m_state->Accept();
  m_state->Tick();
  m_state->thread = std::thread([this] { m_state->io.run(); });
}

uint16_t RecordListener::Port() const { return m_state->port; }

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
    asio::post(m_state->io, [done = std::move(done)]() mutable { done.set_value(); });
  });
  finished.wait();
}

}  // namespace fk::server
