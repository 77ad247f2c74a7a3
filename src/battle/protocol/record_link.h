#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "battle/protocol/record_link_error.h"

// The client's end of the record link: typed records over TCP. The key exchange is a TLS 1.3 handshake that verifies
// the server, and every record is encrypted whatever its options say. One thread uses it. Callbacks run only inside
// reclink_update, and may connect, write and close. Any call on a closed or zero handle does nothing, and a handle
// that reported a disconnect or an error is closed already.
namespace fk {

using RecordLinkHandle = uint64_t;

// Only TCP is carried; the others end in CONNECT_ERROR.
enum class RecordLinkConnectionType { NONE, TCP, UDP, WS, WSS };
enum class RecordLinkCipherType { NONE, ECDH };
enum class RecordLinkRecordOption : uint16_t { NONE = 0, ON_CRYPT = 1, UDP_UNRELIABLE = 2, UDP_UNSEQUENCED = 4 };
enum class RecordLinkLogLevel { EMERG, ALERT, CRIT, ERR, WARNING, NOTICE, INFO, DEBUG };

struct RecordLinkCipher {
  RecordLinkCipherType type = RecordLinkCipherType::NONE;
};

struct RecordLinkSettings {
  // The authority that signs the servers' certificates; empty for those that the system trusts.
  std::string caFile;
  // A silent server is asked for a sign of life after this long, and given up when it stays silent as long again.
  std::chrono::milliseconds keepAlive = std::chrono::seconds(20);
  // In seconds, the clock by which a quiet connection asks for that sign; the machine's unless given. How long the
  // sign and a connection may take is always measured by the machine's.
  std::function<double()> seconds;
};

using RecordLinkCallback = std::function<void(RecordLinkHandle)>;
using RecordLinkErrorCallback = std::function<void(RecordLinkHandle, RecordLinkConnectionError)>;
using RecordLinkRecordCallback = std::function<void(RecordLinkHandle, uint32_t sequence, uint16_t options,
                                                    uint16_t payloadType, std::string_view payload)>;

bool reclink_initialize(const RecordLinkSettings& settings = {});
void reclink_finalize();
void reclink_set_output_log_level(RecordLinkLogLevel level);
void reclink_update();

// Moves bytes without running callbacks, then counts what servers still owe: each connection or key exchange under way,
// the replies to each record written, and the records that a server in this process has sent and the link not read.
int reclink_answers_owed();
// For a test whose server runs in the same process: the sequence of the last record, acknowledgements aside, that the
// server has sent on the connection from this local port.
void reclink_set_records_sent(std::function<uint32_t(uint16_t localPort)> recordsSent);
// For the same: runs after each record written, so that the server can take the records in the order that they were
// written, whichever connection carries them.
void reclink_set_after_write(std::function<void()> afterWrite);
// For the same: runs after a connection that had its local port is closed, so that the server can hear of it, and tell
// the others in its room, before the next frame.
void reclink_set_after_close(std::function<void(uint16_t localPort)> afterClose);
// Moves bytes until a socket has brought something, or for that long at most, without running callbacks.
void reclink_await_answer(std::chrono::microseconds longest);

// The time-out holds for connecting, and again for the key exchange. Zero when the link is not initialised.
RecordLinkHandle reclink_connect(RecordLinkConnectionType type, const std::string& address, uint16_t port,
                                 uint32_t timeoutMs);
void reclink_set_connect_callback(RecordLinkHandle handle, RecordLinkCallback callback);
void reclink_set_disconnect_callback(RecordLinkHandle handle, RecordLinkCallback callback);
void reclink_set_error_callback(RecordLinkHandle handle, RecordLinkErrorCallback callback);
void reclink_set_read_record_callback(RecordLinkHandle handle, RecordLinkRecordCallback callback);

inline RecordLinkCipher reclink_cipher_create(RecordLinkCipherType type) { return {type}; }
void reclink_set_cipher(RecordLinkHandle handle, RecordLinkCipher cipher);
// False unless the handle is freshly connected and has an ECDH cipher.
bool reclink_key_exchange(RecordLinkHandle handle, RecordLinkCallback onDone);

// False, and nothing is sent, until the keys are exchanged.
bool reclink_write_record(RecordLinkHandle handle, RecordLinkRecordOption options, uint16_t payloadType,
                          std::string_view payload);
void reclink_close(RecordLinkHandle handle);
// The handles that are not closed yet, each with its socket.
size_t reclink_open_count();

}  // namespace fk
