#pragma once

#include <string>

#include "net/records/feature/item.h"
#include "net/records/feature/monster.h"
#include "server/state/refusal.h"
#include "server/state/world.h"

namespace fk::server {

// One web API request as its handler sees it, inside the request's transaction.
struct Call {
  World& world;
  int playerId = 0;  // 0 on the paths that need no login

  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws, which answers as a server error
  Player Self() const { return world.players.Find(playerId).value(); }

  // Each of these refuses the request when the player lacks what it names.
  void PayCoins(int coins) const;
  void PayStones(int stones) const;
  void TakeItem(int itemId, int count) const;
  Monster OwnMonster(int id) const;
  Monster BoxedMonster(int id) const;

  WireList<ResponseMonsterData> MonsterRecords() const;
  WireList<ResponseItemData> ItemRecords() const;

  // Whether now lies between a row's "start" and "end"; either may be empty.
  bool IsCurrent(const TableRow& row) const;
  // The current row of a table that has this "id".
  const TableRow& Offer(const std::string& table, int id) const;
};

ResponseMonsterData ToRecord(const Monster& monster);

inline WireText NilIfEmpty(const std::string& text) { return text.empty() ? WireText() : text; }

// "[1,10]"
std::string ListText(const std::vector<int>& numbers);

}  // namespace fk::server
