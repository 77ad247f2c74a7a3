#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/state/clock.h"
#include "server/state/database.h"
#include "server/state/masters.h"

namespace fk::server {

struct Present {
  enum Kind { kPlain = 1, kTreasureBox = 2, kEgg = 3 };

  int playerId = 0;
  int kind = kPlain;
  Reward reward;
  std::string title;
  std::string message;
  std::string address;
  // Filled in by the present box.
  int id = 0;
  int64_t sentAt = 0;
  int64_t expiresAt = 0;
  int64_t receivedAt = 0;  // 0 while it waits
};

// The players' present boxes.
class Presents {
 public:
  Presents(Database& db, const Clock& clock);

  // Returns the present's id.
  int Send(const Present& present);
  std::optional<Present> Find(int id);
  // Neither received nor expired, oldest first.
  std::vector<Present> Waiting(int playerId);
  // The latest that were received, newest first.
  std::vector<Present> History(int playerId);
  void MarkReceived(int id);

 private:
  Database& m_db;
  const Clock& m_clock;
};

}  // namespace fk::server
