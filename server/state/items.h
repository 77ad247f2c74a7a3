#pragma once

#include <map>

#include "server/state/database.h"

namespace fk::server {

// The players' item boxes. They check no capacity: World::Grant does.
class Items {
 public:
  explicit Items(Database& db);

  int Count(int playerId, int itemId);
  // Item to count, with 0 for those that are used up.
  std::map<int, int> All(int playerId);
  int Total(int playerId);
  void Add(int playerId, int itemId, int count);
  // False, with nothing taken, unless the count is positive and the player has that many.
  [[nodiscard]] bool Take(int playerId, int itemId, int count);

 private:
  Database& m_db;
};

}  // namespace fk::server
