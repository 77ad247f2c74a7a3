#pragma once

#include <stdexcept>

namespace fk::server {

// The status codes with which the server answers.
enum class Status {
  Ok = 0,
  InternalError = 10000,
  BadRequest = 10001,
  BadLength = 10002,
  NotAffordable = 10003,
  SessionTimeout = 10007,
  Maintenance = 10011,
  OldAppVersion = 10012,
  ForbiddenWord = 10015,
  OldResourceVersion = 10016,
  UserNotFound = 30000,
  BadPasswordCharacter = 30009,
  TakeoverFailed = 30010,
  MonsterNotFound = 40001,
  MonsterUnavailable = 40002,
  CannotEvolve = 40003,
  SellingAllMonsters = 40015,
  NotEnoughItems = 50001,
  CannotUseItem = 50004,
  ItemLimitReached = 51001,
  ItemBoxFull = 51002,
  BoxAtLargest = 52001,
  MonsterBoxFull = 61002,
  CannotCapture = 70001,
};

// A request that the rules turn down. Thrown inside a transaction, it undoes what the request has written.
struct Refusal : std::runtime_error {
  Refusal(Status code, const char* reason) : std::runtime_error(reason), status(code) {}

  Status status;
};

inline void Require(bool condition, Status status, const char* reason) {
  if (!condition) throw Refusal(status, reason);
}

}  // namespace fk::server
