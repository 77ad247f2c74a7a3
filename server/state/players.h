#pragma once

#include <optional>
#include <string>

#include "server/state/database.h"

namespace fk::server {

// An account. A copy: changes last only once it is saved.
struct Player {
  int id = 0;
  std::string nickname;
  int influence = 0;  // 0 not chosen yet, 1 red, 2 blue, 3 green
  std::string areaId;
  int tutorial = 0;
  bool readTerms = false;
  int monsterBox = 0;
  int itemBox = 0;
  int coins = 0;
  int stones = 0;  // all free: nothing here is sold for money
  std::string passwordHash;
  int passwordLength = 0;
  int lastLoginDay = 0;
  int loginDays = 0;
  int streakDays = 0;
};

// What a login hands out.
struct Session {
  std::string id;
  int playerId = 0;
  std::string key;
  std::string iv;
};

// The accounts and their logins. User codes and session ids are kept only as digests.
class Players {
 public:
  explicit Players(Database& db);

  // A blank account that this user code opens.
  Player Create(const std::string& userCode);
  std::optional<Player> Find(int id);
  std::optional<Player> FindByCode(const std::string& userCode);
  void Save(const Player& player);

  // Returns the new balance.
  int AddCoins(int id, int coins) { return Add("coins", id, coins); }
  int AddStones(int id, int stones) { return Add("stones", id, stones); }

  // A player has one session: opening another ends the last.
  Session OpenSession(int playerId);
  std::optional<Session> FindSession(const std::string& sessionId);
  void CloseSession(int playerId);

 private:
  int Add(const char* balance, int id, int amount);

  Database& m_db;
};

}  // namespace fk::server
