/*
 * Checks and lookups that the endpoint handlers build on. A failed check throws, so a handler can
 * go on to its next step without testing a result. The player and the monsters are read from the
 * world again at each call, so a handler sees what it has already changed.
 */
#include "server/api/call.h"

#include <fmt/format.h>

namespace fk::server {

void Call::PayCoins(int coins) const {
  // The check has to come first, as AddCoins is simply given a negative amount. A price equal to
  // the balance passes and leaves 0.
  Require(Self().coins >= coins, Status::NotAffordable, "Not enough coins");
  world.players.AddCoins(playerId, -coins);
}

void Call::PayStones(int stones) const {
  Require(Self().stones >= stones, Status::NotAffordable, "Not enough colour stones");
  world.players.AddStones(playerId, -stones);
}

void Call::TakeItem(int itemId, int count) const {
  Require(world.items.Take(playerId, itemId, count), Status::NotEnoughItems, "Not enough of that item");
}

Monster Call::OwnMonster(int id) const {
  const auto monster = world.monsters.Find(id);
  // A monster that does not exist and one of another player get the same answer.
  Require(monster && monster->ownerId == playerId, Status::MonsterNotFound, "No such monster of yours");
  // The caller holds its own copy, so a change to it lasts only once it is handed to
  // monsters.Save.
  return *monster;  // NOLINT(bugprone-unchecked-optional-access): Require throws otherwise
}

Monster Call::BoxedMonster(int id) const {
  Monster monster = OwnMonster(id);
  Require(monster.InBox(), Status::MonsterUnavailable, "That monster is on a field");
  return monster;
}

WireList<ResponseMonsterData> Call::MonsterRecords() const {
  std::vector<ResponseMonsterData> records;
  for (const Monster& monster : world.monsters.OwnedBy(playerId)) records.push_back(ToRecord(monster));
  return records;
}

WireList<ResponseItemData> Call::ItemRecords() const {
  std::vector<ResponseItemData> records;
  for (const auto& [item, count] : world.items.All(playerId)) records.push_back({item, count});
  return records;
}

bool Call::IsCurrent(const TableRow& row) const {
  // Times are compared as text, so the table must write them in the form that Format gives, and
  // that form must sort by time. An empty "start" sorts before everything and needs no test, while
  // an empty "end" does need one. Both ends are inclusive.
  const std::string now = world.clock.Format(world.clock.Now());
  return row.Text("start") <= now && (row.Text("end").empty() || now <= row.Text("end"));
}

const TableRow& Call::Offer(const std::string& table, int id) const {
  for (const TableRow& row : world.masters.Table(table)) {
    // Rows may share an id, for instance for successive periods; the first current one wins.
    if (row.Int("id") == id && IsCurrent(row)) return row;
  }
  throw Refusal(Status::BadRequest, "No such offer");
}

ResponseMonsterData ToRecord(const Monster& monster) {
  const Stats stats = monster.BaseStats();
  // Without a block the address stays empty. Cells are numbered row by row, so cell kCellColumns
  // gives X 0 and Y 1.
  const auto block = GridBlock::FromId(monster.blockId);
  return {.Id = monster.id,
          .MonsterId = monster.species->id,
          .Nickname = monster.nickname,
          .BlockId = NilIfEmpty(monster.blockId),
          .X = monster.cell % kCellColumns,
          .Y = monster.cell / kCellColumns,
          .Level = monster.Level(),
          .Hp = monster.hp,
          .MaxHp = stats.hp,
          .Attack = stats.attack,
          .Defense = stats.defense,
          .Ap = stats.ap,
          .Exp = monster.exp,
          .Luck = monster.luck,
          .SkillId = monster.species->skill,
          .InBox = monster.InBox(),
          .RecoveryTime = static_cast<int>(monster.recoveryTime),
          .AddressName = block ? block->Address() : WireText(),
          .Favorite = monster.favorite};
}

std::string ListText(const std::vector<int>& numbers) { return fmt::format("[{}]", fmt::join(numbers, ",")); }

}  // namespace fk::server
