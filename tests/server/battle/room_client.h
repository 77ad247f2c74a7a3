/*
 * Drives one encrypted connection to the battle server from a test. Records are taken in while
 * PumpUntil turns the update loop: the read callback queues them, and Hear takes them off in order
 * of arrival. Send stamps requests with the public session, block and user fields, which a test
 * may change to pose as someone else.
 */
#pragma once

#include <deque>

#include "battle/protocol/message_codec.h"
#include "battle/protocol/record_link.h"

namespace fk::server {

// One bare connection to the battle rooms, which keeps what it hears until a test asks for it.
class RoomClient {
 public:
  RoomClient(int port, std::string sessionId, uint32_t userId, std::string blockId)
      : sessionId(std::move(sessionId)), userId(userId), blockId(std::move(blockId)) {
    constexpr uint32_t kTimeoutMs = 60'000;
    bool secure = false;
    m_handle = reclink_connect(RecordLinkConnectionType::TCP, "127.0.0.1", port, kTimeoutMs);
    reclink_set_cipher(m_handle, reclink_cipher_create(RecordLinkCipherType::ECDH));
    // The flag is a local variable, so the constructor has to stay in the pump below until the key
    // exchange has set it.
    reclink_set_connect_callback(m_handle,
                                 [&](auto handle) { reclink_key_exchange(handle, [&](auto) { secure = true; }); });
    reclink_set_read_record_callback(m_handle, [this](auto, auto, auto, uint16_t type, std::string_view payload) {
      m_inbox.emplace_back(ePayLoadType{type}, payload);
    });
    PumpUntil([&] { return secure; });
  }
  // The read callback holds this object's address, so it can be neither copied nor moved.
  RoomClient(const RoomClient&) = delete;
  ~RoomClient() { reclink_close(m_handle); }

  // In this connection's name.
  template <class Request>
  void Send(Request request) {
    request.Sessionid = sessionId;
    request.Blockid = blockId;
    // Requests name their user under different fields, or not at all, so each field is filled in
    // where the type has it.
    if constexpr (requires { request.Userid; }) request.Userid = userId;
    if constexpr (requires { request.Initiateuserid; }) request.Initiateuserid = userId;
    Write(Request::kPayloadType, EncodeMessage(request));
  }

  // The next record, which has to be of this type.
  template <class Response>
  Response Hear(ePayLoadType type = Response::kPayloadType) {
    PumpUntil([this] { return !m_inbox.empty(); });
    // A copy, which outlives the pop on the next line.
    const auto [heard, payload] = m_inbox.front();
    m_inbox.pop_front();
    if (heard != type) throw std::runtime_error("Heard payload type " + std::to_string(static_cast<int>(heard)));
    return DecodeMessage<Response>(payload).value();
  }

  template <class Response>
  Response Ask(const auto& request) {
    // Drops older records first, so that the next one heard can be the reply.
    Forget();
    Send(request);
    return Hear<Response>();
  }

  // Waits for all that the server has sent so far, and says how many records that drops.
  size_t Forget() {
    Write(ePayLoadType::eREQ_LAG_TIME_SETTING, {});
    PumpUntil([] { return reclink_answers_owed() == 0; });
    reclink_update();
    // Empties the queue and counts what was in it: three waiting records give 3.
    return std::exchange(m_inbox, {}).size();
  }

  std::string sessionId;
  uint32_t userId;
  std::string blockId;

 private:
  void Write(ePayLoadType type, std::string_view payload) {
    reclink_write_record(m_handle, RecordLinkRecordOption::NONE, static_cast<uint16_t>(type), payload);
  }

  // The condition is tested before the first update, so a record that is already queued returns at
  // once.
  static void PumpUntil(const auto& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The battle server did not answer");
      reclink_update();
    }
  }

  RecordLinkHandle m_handle = 0;
  std::deque<std::pair<ePayLoadType, std::string>> m_inbox;
};

}  // namespace fk::server
