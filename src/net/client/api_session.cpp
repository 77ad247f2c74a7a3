/*
 * Keeps the one session that requests share. The getters return references into it, so SetSession
 * or Reset changes what a held reference reads; copy what must last.
 */
#include "net/client/api_session.h"

#include "engine/core/global.h"

namespace fk {
namespace {

struct Session {
  std::string id;
  std::string iv;
  std::string key;
};

}  // namespace

const std::string& ApiSession::SessionId() { return Global<Session>().id; }
const std::string& ApiSession::AesKey() { return Global<Session>().key; }
const std::string& ApiSession::AesIV() { return Global<Session>().iv; }

void ApiSession::SetSession(std::string sessionId, std::string aesIV, std::string aesKey) {
  Global<Session>() = {std::move(sessionId), std::move(aesIV), std::move(aesKey)};
}

void ApiSession::Reset() { Global<Session>() = {}; }

}  // namespace fk
