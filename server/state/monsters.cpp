/*
 * Stores monsters as rows and lets those in a box recover without any timer. Save turns the
 * missing hit points into the moment of full health, and Read turns that moment back into hit
 * points for the current time. On a block the stored hit points count as they are. Level and full
 * health are not stored but follow from species and experience.
 */
#include "server/state/monsters.h"

#include <algorithm>

namespace fk::server {

void Monster::GainExp(int amount) {
  // Taken before exp changes, since BaseStats follows the level. If full health grows from 100 to
  // 110, a monster with 40 hit points gets 50, while one with 0 stays at 0.
  const int hpBefore = BaseStats().hp;
  exp = std::min(exp + amount, species->ExpAt(species->maxLevel));
  if (hp > 0) Heal(BaseStats().hp - hpBefore);
}

void Monster::Heal(int amount) { hp = std::min(hp + amount, BaseStats().hp); }

Monsters::Monsters(Database& db, const Masters& masters, const Clock& clock)
    : m_db(db), m_masters(masters), m_clock(clock) {
  // Read takes the columns of monsters by position, so their order here must match the fields of
  // Monster.
  m_db.Script(R"(
    CREATE TABLE IF NOT EXISTS monsters (
      id INTEGER PRIMARY KEY AUTOINCREMENT, owner INT, species INT, nickname TEXT, exp INT, hp INT, luck INT,
      favorite INT, block TEXT, cell INT, recovery_time INT);
    CREATE INDEX IF NOT EXISTS monsters_by_owner ON monsters (owner);
    CREATE INDEX IF NOT EXISTS monsters_by_block ON monsters (block);
    CREATE TABLE IF NOT EXISTS species_owned (owner INT, species INT, PRIMARY KEY (owner, species)))");
}

Monster Monsters::Create(int ownerId, int speciesId, int level) {
  const Species& species = m_masters.species.at(speciesId);
  // The bare row is inserted first to obtain the id; Save below fills in the rest.
  Monster monster{.id = m_db.Number("INSERT INTO monsters (owner) VALUES (?) RETURNING id", ownerId),
                  .ownerId = ownerId,
                  .species = &species,
                  .exp = species.ExpAt(std::clamp(level, 1, species.maxLevel)),
                  .luck = 1};
  // Full health depends on species and exp, so it can be set only once they are.
  monster.hp = monster.BaseStats().hp;
  Save(monster);
  return monster;
}

std::optional<Monster> Monsters::Find(int id) {
  const auto found = Read(m_db.Query("SELECT * FROM monsters WHERE id = ?", id));
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Monster> Monsters::OwnedBy(int ownerId) {
  return Read(m_db.Query("SELECT * FROM monsters WHERE owner = ? ORDER BY id", ownerId));
}

std::vector<Monster> Monsters::OnBlock(const std::string& blockId) {
  return Read(m_db.Query("SELECT * FROM monsters WHERE block = ? ORDER BY id", blockId));
}

int Monsters::Count(int ownerId) { return m_db.Number("SELECT count(*) FROM monsters WHERE owner = ?", ownerId); }

bool Monsters::HasEverOwned(int ownerId, int speciesId) {
  // The query gives 1 for a match, and Number gives 0 without a row.
  return m_db.Number("SELECT 1 FROM species_owned WHERE owner = ? AND species = ?", ownerId, speciesId);
}

void Monsters::Save(Monster& monster) {
  const int missing = monster.BaseStats().hp - monster.hp;
  // With 10 points missing at 30 seconds each, time 1000 gives 1300. The cast makes the product 64
  // bits wide. To move a monster into the box, clear its blockId and save: the recovery then
  // starts from its current hit points.
  monster.recoveryTime =
      missing > 0 ? m_clock.Now() + static_cast<int64_t>(monster.species->recoverySeconds) * missing : 0;
  m_db.Execute(R"(
    UPDATE monsters SET species = ?, nickname = ?, exp = ?, hp = ?, luck = ?, favorite = ?, block = ?, cell = ?,
      recovery_time = ? WHERE id = ?)",
               monster.species->id, monster.nickname, monster.exp, monster.hp, monster.luck, monster.favorite,
               monster.blockId, monster.cell, monster.recoveryTime, monster.id);
  // Kept apart from the monsters so that it outlasts Remove. Saving after a change of species
  // records the new one as well.
  m_db.Execute("INSERT OR IGNORE INTO species_owned VALUES (?, ?)", monster.ownerId, monster.species->id);
}

void Monsters::Remove(int id) { m_db.Execute("DELETE FROM monsters WHERE id = ?", id); }

std::vector<Monster> Monsters::Read(const std::vector<Database::Row>& rows) const {
  std::vector<Monster> monsters;
  for (const auto& row : rows) {
    Monster monster{row.Int(0),  row.Int(1),  &m_masters.species.at(row.Int(2)),
                    row.Text(3), row.Int(4),  row.Int(5),
                    row.Int(6),  row.Int(7),  row.Text(8),
                    row.Int(9),  row.Long(10)};
    if (monster.InBox()) {
      const int interval = monster.species->recoverySeconds;
      const int64_t full = monster.BaseStats().hp;
      // Rounded up, so that a point counts only when its whole interval has passed: at time 1095,
      // with 1300 as the goal and 30 seconds a point, 7 are missing.
      const int64_t missing = (monster.recoveryTime - m_clock.Now() + interval - 1) / interval;
      // Once the time has passed, or is 0, missing is zero or negative and the clamp gives full
      // health.
      monster.hp = static_cast<int>(std::clamp<int64_t>(full - missing, 0, full));
    }
    monsters.push_back(std::move(monster));
  }
  return monsters;
}

}  // namespace fk::server
