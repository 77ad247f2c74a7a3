#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/protocol/message_codec.h"
#include "server/battle/record_listener.h"
#include "server/state/world.h"

namespace fk::server {

// The replies of one transaction. They leave only once what they report has been stored.
class Outbox {
 public:
  explicit Outbox(const World& world) : m_world(world) {}

  // Fills in the message's common part, as a success unless it holds an error code.
  template <class Message>
  void Add(const std::vector<PeerId>& peers, Message message, ePayLoadType type = Message::kPayloadType) {
    if constexpr (requires { message.Common; }) {
      message.Common.Now = static_cast<uint32_t>(m_world.clock.Now());
      message.Common.Succeed = message.Common.Errorcode == eErrorCode::eNO_ERROR;
    }
    m_letters.push_back({peers, type, EncodeMessage(message)});
  }

  void SendThrough(RecordListener& listener) {
    for (const Letter& letter : std::exchange(m_letters, {})) {
      for (PeerId peer : letter.peers) listener.Send(peer, static_cast<uint16_t>(letter.type), letter.payload);
    }
  }
  void Discard() { m_letters.clear(); }

 private:
  struct Letter {
    std::vector<PeerId> peers;
    ePayLoadType type;
    std::string payload;
  };

  const World& m_world;
  std::vector<Letter> m_letters;
};

}  // namespace fk::server
