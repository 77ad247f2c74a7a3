#pragma once

#include <string>

namespace fk {

// What the login handed out. It is kept in memory only; all three are empty without a session.
namespace ApiSession {

const std::string& SessionId();
const std::string& AesKey();
const std::string& AesIV();
void SetSession(std::string sessionId, std::string aesIV, std::string aesKey);
void Reset();

}  // namespace ApiSession

}  // namespace fk
