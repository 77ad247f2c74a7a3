#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/state/clock.h"
#include "server/state/database.h"
#include "server/state/masters.h"

namespace fk::server {

// A monster as it is at the moment of reading. A copy: changes last only once it is saved.
struct Monster {
  int id = 0;
  int ownerId = 0;  // a player, or any other number for a computer user
  const Species* species = nullptr;
  std::string nickname;
  int exp = 0;
  int hp = 0;  // in the box, with what it has recovered so far
  int luck = 0;
  int favorite = 0;
  std::string blockId;  // empty in the box
  int cell = 0;
  int64_t recoveryTime = 0;  // when it is whole again in the box, or 0 if it is; Save works it out from hp

  bool InBox() const { return blockId.empty(); }
  int Level() const { return species->LevelAt(exp); }
  // Without the time-of-day buff.
  Stats BaseStats() const { return species->StatsAt(Level()); }
  // Stops at the species' last level. A living monster also gains the hit points that its new levels add.
  void GainExp(int amount);
  void Heal(int amount);
};

// Every monster in the world, in a box or on a block.
class Monsters {
 public:
  Monsters(Database& db, const Masters& masters, const Clock& clock);

  // A new monster in its owner's box, at full health. An id is never used twice.
  Monster Create(int ownerId, int speciesId, int level = 1);
  std::optional<Monster> Find(int id);
  std::vector<Monster> OwnedBy(int ownerId);
  std::vector<Monster> OnBlock(const std::string& blockId);
  int Count(int ownerId);
  bool HasEverOwned(int ownerId, int speciesId);
  void Save(Monster& monster);
  void Remove(int id);

 private:
  std::vector<Monster> Read(const std::vector<Database::Row>& rows) const;

  Database& m_db;
  const Masters& m_masters;
  const Clock& m_clock;
};

}  // namespace fk::server
