#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

namespace fk::server {

class Delays;

using PeerId = uint64_t;

// The server's end of the record link: accepts TLS connections on loopback and serves them on a thread of its own.
// Each record is acknowledged after its handler has returned, so behind the replies that the handler sent. With
// delays, what one handler sends to a peer is late by one draw, and a late record holds back those after it.
class RecordListener {
 public:
  // Called on the listener's thread, one call at a time.
  class Handler {
   public:
    virtual void OnRecord(PeerId peer, uint16_t payloadType, std::string_view payload) = 0;
    virtual void OnClosed(PeerId peer) = 0;
    // Comes every few milliseconds, for timers that follow a clock other than the machine's, and at once whenever the
    // delays' clock moves.
    virtual void OnTick() = 0;

   protected:
    ~Handler() = default;
  };

  // Port 0 takes a free one. Throws when it cannot listen. Nobody is served before Start.
  RecordListener(uint16_t port, const std::filesystem::path& certificate, const std::filesystem::path& key,
                 Delays* delays = nullptr);
  ~RecordListener();

  void Start(Handler& handler);
  // Ends every connection, tells the handler so, and ends the thread.
  void Stop();
  uint16_t Port() const;

  // Only from inside a handler. A peer that is gone is skipped.
  void Send(PeerId peer, uint16_t payloadType, std::string_view payload);
  void Close(PeerId peer);

  // From any other thread; returns when it is done.
  void DropConnections();
  // The sequence of the last record but acknowledgements that has gone to the socket of the connection from that port
  // of the client, so that a client in this process knows what it has yet to read. 0 for none. From any thread.
  uint32_t RecordsSent(int clientPort) const;
  // The same for every connection, by the client's port.
  std::map<int, uint32_t> RecordsSent() const;
  // Whether the connection from that port of the client is closed and the handler has heard of it, or was never
  // known. From any thread.
  bool HasLetGo(int clientPort) const;

 private:
  class Peer;
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace fk::server
