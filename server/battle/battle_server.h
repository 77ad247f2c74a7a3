#pragma once

#include <functional>

#include "server/battle/lobby.h"
#include "server/battle/record_listener.h"

namespace fk::server {

// The battle rooms behind their port, which it opens on construction and stores in the world. Each record is one
// transaction.
class BattleServer final : private RecordListener::Handler {
 public:
  explicit BattleServer(World& world, Delays* delays = nullptr);
  ~BattleServer() { Listener().Stop(); }

  void DropConnections() { Listener().DropConnections(); }
  uint32_t RecordsSent(int clientPort) { return Listener().RecordsSent(clientPort); }
  std::map<int, uint32_t> RecordsSent() { return Listener().RecordsSent(); }
  bool HasLetGo(int clientPort) { return Listener().HasLetGo(clientPort); }

 private:
  void OnRecord(PeerId peer, uint16_t payloadType, std::string_view payload) override;
  void OnClosed(PeerId peer) override;
  void OnTick() override;
  bool Transact(const std::function<void()>& work);
  // The constructor throws unless the listener was made.
  RecordListener& Listener() { return *m_listener; }  // NOLINT(bugprone-unchecked-optional-access)

  World& m_world;
  Outbox m_outbox{m_world};
  Lobby m_lobby{m_world, m_outbox};
  std::optional<RecordListener> m_listener;
};

}  // namespace fk::server
