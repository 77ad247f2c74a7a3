/*
 * Numbers the ways a link can break and gives each its name, as the link's log prints it.
 */
#pragma once

#include <string_view>

namespace fk {

// Why a record link broke.
enum class RecordLinkConnectionError {
  // The values run from 1 to 13 without a gap, and NameOf counts on that.
  CONNECT_ERROR = 1,
  CONNECT_TIMEOUT,
  WRITE_ERROR,
  KEY_EXCHANGE_REQUEST_ERROR,
  KEY_EXCHANGE_RESPONSE_ERROR,
  PEER_CONNECTION_HARD_LIMIT_OVER,
  CONNECTION_READBUF_SIZE_OVER,
  KEEPALIVE_TIMEOUT,
  PROTOCOL_ERROR,
  READ_INVALID_RECORD_ERROR,
  LISTEN_ERROR,
  RESOLVE_ADDRESS_ERROR,
  RESOLVE_ADDRESS_TIMEOUT,
};

// Takes only the listed values, as the index is not checked. A new error needs its name at the
// same place in the table.
constexpr std::string_view NameOf(RecordLinkConnectionError error) {
  constexpr std::string_view kNames[] = {"CONNECT_ERROR",
                                         "CONNECT_TIMEOUT",
                                         "WRITE_ERROR",
                                         "KEY_EXCHANGE_REQUEST_ERROR",
                                         "KEY_EXCHANGE_RESPONSE_ERROR",
                                         "PEER_CONNECTION_HARD_LIMIT_OVER",
                                         "CONNECTION_READBUF_SIZE_OVER",
                                         "KEEPALIVE_TIMEOUT",
                                         "PROTOCOL_ERROR",
                                         "READ_INVALID_RECORD_ERROR",
                                         "LISTEN_ERROR",
                                         "RESOLVE_ADDRESS_ERROR",
                                         "RESOLVE_ADDRESS_TIMEOUT"};
  // The table starts at 0 and the errors at 1: KEEPALIVE_TIMEOUT is 8 and finds its name at index
  // 7.
  return kNames[static_cast<int>(error) - 1];
}

}  // namespace fk
