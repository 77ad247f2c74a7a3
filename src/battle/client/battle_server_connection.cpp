/*
 * Drives one link from opening through key exchange to its end. Open installs the callbacks;
 * OnConnect starts the key exchange, and OnKeyExchange runs the caller's action. Errors and losses
 * go to Reconnect while attempts remain, and otherwise to DisplayServerRespErrorWnd, which shuts
 * the field down and opens the error window.
 */
#include "battle/client/battle_server_connection.h"

#include "app/core/logger.h"
#include "battle/client/battle_server_mgr.h"
#include "battle/client/connection_notices.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace fk {

BattleServerConnection::~BattleServerConnection() { Close(); }

void BattleServerConnection::Configure(std::string ip, int port, uint32_t timeoutMs, std::string address,
                                       uint32_t maxReconnectAttempts) {
  m_ip = std::move(ip);
  // A port outside 0 to 65535, such as 70000, becomes 0 instead of being cut down to another
  // port's number.
  m_port = std::in_range<uint16_t>(port) ? static_cast<uint16_t>(port) : 0;
  m_timeout = timeoutMs;
  m_address = std::move(address);
  m_maxReconnectAttempts = maxReconnectAttempts;
}

void BattleServerConnection::Connect(Action onConnect) {
  m_onConnect = std::move(onConnect);
  // Subscribed here and not in Open, so that reconnecting does not add a second handler.
  resp.onError += Bind(this, [this](eErrorCode code) { DisplayServerRespErrorWnd(NameOf(code)); });
  Open();
}

// Makes a callback for the link, which keeps this connection alive while it runs. A closed handle calls nothing.
auto BattleServerConnection::Held(auto action) {
  // The raw this is enough for storage because shared_from_this takes a reference for each call;
  // the action may drop the last outside reference without destroying the object under it.
  return [this, action](RecordLinkHandle, auto... args) {
    const auto self = shared_from_this();
    Log::Guarded("the battle server's connection", [&] { action(args...); });
  };
}

void BattleServerConnection::Open() {
  m_connection = reclink_connect(RecordLinkConnectionType::TCP, m_ip, m_port, m_timeout);
  req.Init(m_connection, m_address);
  // A link that cannot even be created uses the same budget as later errors. OnError may call
  // Reconnect and so come back here, until the attempts run out.
  if (!m_connection) return OnError(RecordLinkConnectionError::CONNECT_ERROR);

  reclink_set_connect_callback(m_connection, Held([this] { OnConnect(); }));
  reclink_set_disconnect_callback(m_connection, Held([this] { OnDisconnect(); }));
  reclink_set_error_callback(m_connection, Held([this](RecordLinkConnectionError status) { OnError(status); }));
  reclink_set_read_record_callback(m_connection,
                                   Held([this](uint32_t, uint16_t, uint16_t type, std::string_view payload) {
                                     resp.OnReadRecord(type, payload);
                                     onRecordHandled();
                                   }));
}

// The handle is zeroed as it is passed on, so a later Close does not pass the old handle again.
void BattleServerConnection::Close() { reclink_close(std::exchange(m_connection, 0)); }

void BattleServerConnection::Reconnect() {
  // Counted before opening, because Open can fail at once and OnError then checks the count. With
  // a budget of 3, the link is opened up to 4 times.
  ++m_reconnectAttempts;
  Close();
  Open();
}

// Can run twice for one connection: an error calls it directly, and DisconnectField may then call
// it again through the field.
void BattleServerConnection::Disconnect() {
  End();
  req.FailAllRequests();
  Logger::Debug(kServerReqTag, "対戦サーバー切断しました");
  Close();
}

void BattleServerConnection::OnConnect() {
  reclink_set_cipher(m_connection, reclink_cipher_create(RecordLinkCipherType::ECDH));
  // True means the exchange has started, and the rest waits for OnKeyExchange. A failed start
  // counts as an error of the link.
  if (reclink_key_exchange(m_connection, Held([this] { OnKeyExchange(); }))) return;
  Logger::Warning(kServerRespTag, "鍵交換の処理失敗");
  OnError(RecordLinkConnectionError::KEY_EXCHANGE_REQUEST_ERROR);
}

void BattleServerConnection::OnKeyExchange() {
  Logger::Debug(kServerRespTag, "対戦サーバー接続");
  // With both at zero CanReconnect is false, so any later loss ends the connection.
  m_reconnectAttempts = m_maxReconnectAttempts = 0;
  // The member is emptied before the action runs, so the action is not kept after its single use.
  std::exchange(m_onConnect, {})();
}

void BattleServerConnection::OnDisconnect() {
  if (!CanReconnect()) return DisplayServerRespErrorWnd("切断しました");
  Logger::Warning(kServerRespTag, "対戦サーバー切断: 再接続してみる");
  Reconnect();
}

void BattleServerConnection::OnError(RecordLinkConnectionError status) {
  if (CanReconnect()) {
    Logger::Debug(kServerRespTag, fmt::format("エラー {}. 再接続: {} of {}", NameOf(status), m_reconnectAttempts,
                                              m_maxReconnectAttempts));
    return Reconnect();
  }
  Logger::Error(kServerRespTag, fmt::format("エラー {}", NameOf(status)));
  DisplayServerRespErrorWnd(NameOf(status));
}

void BattleServerConnection::DisplayServerRespErrorWnd(std::string_view errorCode) {
  Global<FieldHooks>().RemoveAllMonsters();
  Disconnect();
  // This may let go of the last reference to this connection.
  BattleServerMgr::DisconnectField();
  Logger::Warning(errorCode);
  OpenConnectionErrorWindow();
}

}  // namespace fk
