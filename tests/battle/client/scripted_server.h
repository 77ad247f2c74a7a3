#pragma once

#include <atomic>
#include <deque>
#include <map>

#include "battle/protocol/message_codec.h"
#include "server/battle/record_listener.h"
#include "server/state/world.h"

namespace fk {

// A record as the battle server sends it.
std::pair<int, std::string> Wire(const auto& message) {
  return {static_cast<int>(message.kPayloadType), EncodeMessage(message)};
}

// Takes the battle server's place: answers a join, and any other request that it was given records for, with those
// records, and nothing else at all. Later requests of a kind take the records given after, if there are any; for the
// joins, those given among the answers come after the first.
class ScriptedServer final : public server::RecordListener::Handler {
 public:
  using Records = std::vector<std::pair<int, std::string>>;

  ScriptedServer(server::World& world, const server::Certificates& identity, Records join,
                 std::map<ePayLoadType, std::deque<Records>> answers = {})
      : m_answers(std::move(answers)), m_listener(0, identity.certificate, identity.privateKey) {
    m_answers[ePayLoadType::eREQ_ROOM_IN].push_front(std::move(join));
    m_listener.Start(*this);
    world.battlePort = m_listener.Port();
  }

  void Drop() { m_listener.DropConnections(); }
  int ClosedCount() const { return m_closed; }

 private:
  void OnRecord(server::PeerId peer, uint16_t type, std::string_view) override {
    const auto answer = m_answers.find(ePayLoadType{type});
    if (answer == m_answers.end()) return;
    std::deque<Records>& turns = answer->second;
    for (const auto& [payloadType, payload] : turns.front()) m_listener.Send(peer, payloadType, payload);
    if (turns.size() > 1) turns.pop_front();
  }
  void OnClosed(server::PeerId) override { ++m_closed; }
  void OnTick() override {}

  std::map<ePayLoadType, std::deque<Records>> m_answers;
  std::atomic<int> m_closed = 0;
  server::RecordListener m_listener;
};

}  // namespace fk
