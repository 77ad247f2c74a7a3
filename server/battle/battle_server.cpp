/*
 * Joins the network listener to the battle rooms: records, closed connections and ticks are passed
 * to the lobby, each inside a transaction on the world. What the lobby wants to send waits in the
 * outbox until the transaction has succeeded and is discarded if it fails.
 */
#include "server/battle/battle_server.h"

#include <fmt/format.h>

namespace fk::server {

BattleServer::BattleServer(World& world, Delays* delays) : m_world(world) {
  world.battlePort = world.ListenOnKeptPort("battle", [&](int port) -> int {
    try {
      return m_listener.emplace(port, world.certificates.certificate, world.certificates.privateKey, delays).Port();
    } catch (const std::exception&) {
      return 0;
    }
  });
  Listener().Start(*this);
}

void BattleServer::OnRecord(PeerId peer, uint16_t payloadType, std::string_view payload) {
  // A record whose work fails costs the sender its connection.
  if (!Transact([&] { m_lobby.OnRecord(peer, ePayLoadType{payloadType}, payload); })) Listener().Close(peer);
}

void BattleServer::OnClosed(PeerId peer) {
  Transact([&] { m_lobby.OnClosed(peer); });
}

void BattleServer::OnTick() {
  // Empty rooms take no transaction, and so no lock, on a tick.
  if (!m_lobby.IsEmpty()) Transact([&] { m_lobby.Tick(); });
}

bool BattleServer::Transact(const std::function<void()>& work) {
  try {
    m_world.Transact(work);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "battle room: {}\n", failure.what());
    m_outbox.Discard();
    return false;
  }
  m_outbox.SendThrough(Listener());
  return true;
}

}  // namespace fk::server
