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
  // Whom it serves, when that is not the whole game: once the owner has gone, the request is dropped, whether it waits
  // for a connection or is under way, and none of its callbacks runs.
  LifeToken owner;
};

namespace ApiCaller {

void Request(ApiRequest request);
// Drops every request that waits for a connection or is under way, so that none of them goes out and none of their
// callbacks runs. The title calls it as it ends the session: what was made under that session is never sent under the
// next, whose login may come before a connection is free.
void AbandonAll();
// Eight random hexadecimal digits, by which the server knows a repeated call.
std::string GetRetryKey();
std::string GetErrMessage(int code, bool isCritical);
// Writes a record or an envelope to the debug log, without its secrets.
void LogRecord(ByteView encoded);

}  // namespace ApiCaller

}  // namespace fk
