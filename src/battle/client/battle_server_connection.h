#pragma once

#include "battle/client/battle_server_response.h"

namespace fk {

// One link to a block's battle server, in the name of one user. It reconnects within its budget until its keys are
// exchanged; after that any loss closes the field and sends the player home. Once disconnected it is never used again,
// and whatever was bound to it does nothing. Always held by a shared_ptr.
class BattleServerConnection : public Lifetime, public std::enable_shared_from_this<BattleServerConnection> {
 public:
  BattleServerConnection(std::string blockId, uint32_t userId) : req(std::move(blockId), userId) {}
  ~BattleServerConnection();

  // A port that cannot be one ends as an error of the connection.
  void Configure(std::string ip, int port, uint32_t timeoutMs, std::string address, uint32_t maxReconnectAttempts);
  // The action runs once, when the keys are exchanged.
  void Connect(Action onConnect);
  // Fails the pending requests and closes the link, without telling the room.
  void Disconnect();

  FieldRequest req;
  BattleServerResponse resp{req};
  // After each record, when its events have been raised.
  Event<> onRecordHandled;

 private:
  auto Held(auto action);
  void Open();
  void Close();
  void Reconnect();
  bool CanReconnect() const { return m_reconnectAttempts < m_maxReconnectAttempts; }
  void OnConnect();
  void OnKeyExchange();
  void OnDisconnect();
  void OnError(RecordLinkConnectionError status);
  void DisplayServerRespErrorWnd(std::string_view errorCode);

  RecordLinkHandle m_connection = 0;
  std::string m_ip;
  uint16_t m_port = 0;
  std::string m_address;
  uint32_t m_timeout = 0;
  uint32_t m_maxReconnectAttempts = 0;
  uint32_t m_reconnectAttempts = 0;
  Action m_onConnect;
};

}  // namespace fk
