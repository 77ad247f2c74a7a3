/*
 * Carries a call of the web API from its envelope to its callbacks. Request builds the body with
 * GetPostData and sends it; OnDone passes the response to OnFailure when the transfer failed, or
 * to OnReply, which decodes it with ParseResponse and picks a callback or a dialog. The session is
 * read as the request goes, and its key travels along in Sent, so a later login or Reset does not
 * spoil the reading of the reply. Outstanding holds what AbandonAll must stop.
 */
#include "net/client/api_request.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/define.h"
#include "app/core/logger.h"
#include "app/util/format.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/reactive/timer.h"
#include "net/cipher/aes.h"
#include "net/client/api_hooks.h"
#include "net/client/api_session.h"
#include "net/client/connection_info.h"
#include "net/client/server_timer.h"
#include "net/records/formatter.h"
#include "net/records/log_json.h"

namespace fk {
namespace {

constexpr char kLogTag[] = "webapi";
constexpr std::size_t kRetryKeyLength = 8;

constexpr int TEXT_CATEGORY = 999999;
constexpr int TEXT_KEY_TITLE = 1;
constexpr int TEXT_KEY_BUTTON_OK = 10;
constexpr int TEXT_KEY_BUTTON_RETRY = 20;
constexpr int TEXT_KEY_BUTTON_TITLE = 21;
constexpr int TEXT_KEY_ERR_MESSAGE = 100;
constexpr int TEXT_KEY_CRITICAL_ERR_MESSAGE = 101;
// Codes whose number is also the key of their text. Others share a general message that is filled
// in with the number.
constexpr int kCodesWithOwnText[] = {ApiCode::TIMEOUT,         ApiCode::SESSION_TIMEOUT,      ApiCode::MAINTENANCE,
                                     ApiCode::OLD_APP_VERSION, ApiCode::OLD_RESOURCE_VERSION, ApiCode::USER_STATUS_BAN};

// Owns the requests under way, so that they outlive scenes, until the title lets go of them.
struct Outstanding : Lifetime {
  // Those that have an owner of their own, for the title to abort.
  std::vector<std::weak_ptr<WebRequest>> owned;
};

ApiHooks& Hooks() { return Global<ApiHooks>(); }
std::string GetText(int key) { return Hooks().GetText(TEXT_CATEGORY, key); }
CipherKey SessionKey() { return {ApiSession::AesKey(), ApiSession::AesIV()}; }

// What a reply needs of the moment its request went: the session may have changed since, and the reply is encrypted
// with the key of the request's session.
struct Sent {
  double startTime = 0;
  CipherKey key;
};

// An empty session id goes out as nil, not as empty text. Without a record Data stays nil and
// nothing is encrypted.
std::string GetPostData(const ApiRequest& request, const CipherKey& key) {
  RequestParam envelope{
      .SessionId = ApiSession::SessionId().empty() ? WireText() : ApiSession::SessionId(),
      .OS = ApiDefine::GetOS(),
      .AppVersion = Define::App::VERSION,
      .ResourceVersion = ConnectionInfo::ResourceVer(),
      .RetryKey = request.retryKey,
      .Data = request.plainPostData,
  };
  if (envelope.Data && request.isEncryption) {
    envelope.Data = AES::Encrypt(*envelope.Data, key);
    if (Logger::IsEnabled()) Logger::Warning(fmt::format("{:02X}", fmt::join(*envelope.Data, "-")));
  }
  const Bytes body = Encode(envelope);
  ApiCaller::LogRecord(body);
  return {body.begin(), body.end()};
}

// Null for a reply that cannot be used.
std::shared_ptr<ResponseDataBase> ParseResponse(const ApiRequest& request, const std::string& body,
                                                const CipherKey& key) {
  try {
    const Bytes bytes(body.begin(), body.end());
    ApiCaller::LogRecord(bytes);
    const auto envelope = Decode<ResponseParam>(bytes);
    if (!envelope || !envelope->Data) throw DecodeError("the envelope has no data");
    // The envelope's own flag decides, not the request's, so the server may answer an encrypted
    // call with plain data or the reverse.
    const Bytes data = envelope->isEncryption ? AES::Decrypt(*envelope->Data, key) : *envelope->Data;
    ApiCaller::LogRecord(data);
    if (auto reply = request.decode(data)) return reply;
    throw DecodeError("the reply lacks something that it must have");
  } catch (const std::runtime_error& error) {
    Logger::Error(kLogTag, fmt::format("パース失敗\n{}", error.what()));
    return nullptr;
  }
}

// The retry holds its own copy of the request and passes through Request again, which reads the
// session afresh and encrypts anew. That is why ApiRequest keeps the data unencrypted. The retry
// key in the copy stays the same.
void CommonError(const ApiRequest& request, int code) {
  Hooks().CommonError({GetText(TEXT_KEY_TITLE), ApiCaller::GetErrMessage(code, false), GetText(TEXT_KEY_BUTTON_RETRY),
                       GetText(TEXT_KEY_BUTTON_TITLE)},
                      Unowned([request] { ApiCaller::Request(request); }));
}

void CriticalError(int code) {
  Hooks().CriticalError({.title = GetText(TEXT_KEY_TITLE),
                         .message = ApiCaller::GetErrMessage(code, true),
                         .titleButton = GetText(TEXT_KEY_BUTTON_OK)});
}

bool CanRetryErrCode(int code) { return code == ApiCode::TIMEOUT || code == ApiCode::UNKNOWN; }

// An unusable reply goes straight to the critical dialog without asking onError. Another status
// than 0 goes to onError first, and a dialog opens only when that returns false: 1002 then offers
// a retry, 10011 only the title.
void OnReply(const ApiRequest& request, const std::string& body, const Sent& sent) {
  const auto reply = ParseResponse(request, body, sent.key);
  if (!reply) return CriticalError(ApiCode::PARSE_FAILED);

  const int status = reply->StatusCode;
  if (status == 0) {
    request.onSuccess(*reply);
    ServerTimer::UpdateServerTime(reply->ServerTime, static_cast<float>(Time::Real() - sent.startTime));
  } else if (!request.onError(reply.get())) {
    if (status == ApiCode::SESSION_TIMEOUT) ApiSession::Reset();
    CanRetryErrCode(status) ? CommonError(request, status) : CriticalError(status);
  }
}

void OnFailure(const ApiRequest& request, const WebResponse& response) {
  Logger::Warning(request.url + "   Error");
  Logger::Warning("エラータイプ: " + response.error);
  if (!request.onError(nullptr)) {
    // The connecting window stays open behind the dialog, for the retry to close.
    CommonError(request, response.isTimedOut ? ApiCode::TIMEOUT : ApiCode::UNKNOWN);
  } else if (request.isShowConnection) {
    Hooks().HideConnectionWindow();
  }
}

void OnDone(const ApiRequest& request, const WebResponse& response, const Sent& sent) {
  if (!response.IsOk()) return OnFailure(request, response);
  Log::Guarded(request.url, [&] { OnReply(request, response.body, sent); });
  if (request.isShowConnection) Hooks().HideConnectionWindow();
}

}  // namespace

void ApiCaller::Request(ApiRequest request) {
  Logger::Debug(kLogTag, request.url);
  Sent sent{.startTime = 0, .key = SessionKey()};
  // A refusal opens no window and runs no callback. An unencrypted record, or a call without one,
  // passes; login depends on that.
  if (request.plainPostData && request.isEncryption && !sent.key.IsValid()) {
    return Log::Error(request.url + " was not sent: there is no session to encrypt it with");
  }
  std::string body = GetPostData(request, sent.key);
  if (request.isShowConnection) Hooks().ShowConnectionWindow();

  Outstanding& outstanding = Global<Outstanding>();
  const bool isOwned = !request.owner.IsEmpty();
  const Owner owner = isOwned ? Owner(request.owner) : Owner(outstanding);
  // Without a host, the first part of the path would be taken for one.
  if (request.url.starts_with(fmt::format("{}:///", Define::Api::SCHEME))) {
    // The delay of 0 puts the failure off until this call has returned, since callbacks must not
    // run inside it.
    Timer::After(owner, 0, [request] { OnFailure(request, {.error = "No host"}); });
    return;
  }
  sent.startTime = Time::Real();
  const std::shared_ptr<WebRequest> sending = WebRequest::Send(
      {request.url, std::move(body), {"Content-Type: application/x-msgpack"}, Define::Api::TIMEOUT, request.lane},
      Bind(owner, [request, sent = std::move(sent)](const WebResponse& response) { OnDone(request, response, sent); }));
  if (isOwned) {
    // Finished requests leave expired pointers behind; clearing them here keeps the list from
    // growing with each picture.
    std::erase_if(outstanding.owned, [](const auto& owned) { return owned.expired(); });
    outstanding.owned.push_back(sending);
  }
}

void ApiCaller::AbandonAll() {
  Outstanding& outstanding = Global<Outstanding>();
  // Renewing drops what is bound to Outstanding itself. Requests with an owner of their own are
  // not bound to it and have to be aborted one by one.
  outstanding.Renew();
  // The list is emptied first, so the loop walks a list of its own whatever Abort sets off.
  for (const auto& owned : std::exchange(outstanding.owned, {})) {
    if (const auto request = owned.lock()) request->Abort();
  }
}

std::string ApiCaller::GetRetryKey() { return Platform::NewGuid().substr(0, kRetryKeyLength); }

// Code 10011 gives the text with key 10011. Code 50004 is not listed, so its number is put into
// text 101 when critical and into text 100 otherwise.
std::string ApiCaller::GetErrMessage(int code, bool isCritical) {
  if (std::ranges::count(kCodesWithOwnText, code) > 0) return GetText(code);
  return Format(GetText(isCritical ? TEXT_KEY_CRITICAL_ERR_MESSAGE : TEXT_KEY_ERR_MESSAGE), code);
}

void ApiCaller::LogRecord(ByteView encoded) {
  if (Logger::IsEnabled()) Logger::Debug(kLogTag, ToLogJson(encoded));
}

}  // namespace fk
