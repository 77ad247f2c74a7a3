#pragma once

#include <functional>
#include <memory>

#include "engine/net/web_request.h"
#include "net/client/api_callbacks.h"

namespace fk {

// One call of the web API, from the envelope to the shared error dialogs. A retry sends the same call again, under the
// session of that moment.
struct ApiRequest {
  std::string url;
  // The encoded request record, before encryption.
  std::optional<Bytes> plainPostData;
  bool isEncryption = false;
  bool isShowConnection = false;
  // The player's, so that it waits for no picture or download; the map's pictures call the web API too, and theirs
  // go with them.
  WebRequest::Lane lane = WebRequest::Lane::Player;
  WireText retryKey;
  // Gives null for a reply that is nil or unusable, and throws for one that is malformed.
  std::function<std::shared_ptr<ResponseDataBase>(ByteView)> decode;
  std::function<void(const ResponseDataBase&)> onSuccess;
  ApiError onError;
};

namespace ApiCaller {

void Request(ApiRequest request);
// Eight random hexadecimal digits, by which the server knows a repeated call.
std::string GetRetryKey();
std::string GetErrMessage(int code, bool isCritical);
// Writes a record or an envelope to the debug log, without its secrets.
void LogRecord(ByteView encoded);

}  // namespace ApiCaller

}  // namespace fk
