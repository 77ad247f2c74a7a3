/*
 * Stores players and their sessions. User codes and session ids are kept as digests, so a lookup
 * digests the given text and compares the results, and the plain text cannot be read back from
 * here. Save writes a whole Player, balances included, whereas Add changes a single balance inside
 * the database.
 */
#include "server/state/players.h"

#include <fmt/format.h>

#include "server/state/secrets.h"

namespace fk::server {
namespace {

constexpr size_t kSessionIdLength = 32;
constexpr size_t kCipherTextLength = 16;
constexpr int kLargestBalance = 999'999'999;

}  // namespace

Players::Players(Database& db) : m_db(db) {
  // Find reads the columns by position, so their order must match the fields of Player. With the
  // player as the key of sessions, nobody has more than one.
  m_db.Script(R"(
    CREATE TABLE IF NOT EXISTS players (
      id INTEGER PRIMARY KEY AUTOINCREMENT, nickname TEXT, influence INT, area TEXT, tutorial INT, read_terms INT,
      monster_box INT, item_box INT, coins INT DEFAULT 0 CHECK (coins >= 0), stones INT DEFAULT 0 CHECK (stones >= 0),
      password_hash TEXT, password_length INT, last_login_day INT, login_days INT, streak_days INT, code TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS sessions (player INTEGER PRIMARY KEY, id TEXT UNIQUE, key TEXT, iv TEXT))");
}

Player Players::Create(const std::string& userCode) {
  // Only the code is set. Until the first Save the other columns are NULL, which reads as 0 or
  // empty text, and the balances are 0.
  return {.id = m_db.Number("INSERT INTO players (code) VALUES (?) RETURNING id", Digest(userCode))};
}

std::optional<Player> Players::Find(int id) {
  const auto row = m_db.First("SELECT * FROM players WHERE id = ?", id);
  if (!row) return std::nullopt;
  return Player{row->Int(0),      row->Text(1), row->Int(2),  row->Text(3), row->Int(4),
                row->Int(5) != 0, row->Int(6),  row->Int(7),  row->Int(8),  row->Int(9),
                row->Text(10),    row->Int(11), row->Int(12), row->Int(13), row->Int(14)};
}

std::optional<Player> Players::FindByCode(const std::string& userCode) {
  // An unknown code gives id 0, which no player has because ids start at 1, so Find returns
  // nothing.
  return Find(m_db.Number("SELECT id FROM players WHERE code = ?", Digest(userCode)));
}

// Overwrites coins and stones with those of the copy, so a Player read before a call of Add must
// not be saved after it.
void Players::Save(const Player& player) {
  m_db.Execute(R"(
    UPDATE players SET nickname = ?, influence = ?, area = ?, tutorial = ?, read_terms = ?, monster_box = ?,
      item_box = ?, coins = ?, stones = ?, password_hash = ?, password_length = ?, last_login_day = ?, login_days = ?,
      streak_days = ? WHERE id = ?)",
               player.nickname, player.influence, player.areaId, player.tutorial, player.readTerms, player.monsterBox,
               player.itemBox, player.coins, player.stones, player.passwordHash, player.passwordLength,
               player.lastLoginDay, player.loginDays, player.streakDays, player.id);
}

int Players::Add(const char* balance, int id, int amount) {
  // A placeholder cannot stand for a column, so the name is put into the text and must be a fixed
  // "coins" or "stones". The sum stops at the limit: 999,999,990 plus 20 gives 999,999,999. An
  // amount that would take it below 0 breaks the table's CHECK and throws. An unknown player gives
  // 0.
  return m_db.Number(fmt::format("UPDATE players SET {0} = min({0} + ?, ?) WHERE id = ? RETURNING {0}", balance),
                     amount, kLargestBalance, id);
}

Session Players::OpenSession(int playerId) {
  Session session{RandomCode(kSessionIdLength), playerId, RandomCode(kCipherTextLength), RandomCode(kCipherTextLength)};
  // REPLACE removes the player's earlier session, whose id is then no longer found.
  m_db.Execute("REPLACE INTO sessions VALUES (?, ?, ?, ?)", playerId, Digest(session.id), session.key, session.iv);
  return session;
}

std::optional<Session> Players::FindSession(const std::string& sessionId) {
  const auto row = m_db.First("SELECT player, key, iv FROM sessions WHERE id = ?", Digest(sessionId));
  if (!row) return std::nullopt;
  // The id comes from the argument, as the row holds just its digest.
  return Session{sessionId, row->Int(0), row->Text(1), row->Text(2)};
}

void Players::CloseSession(int playerId) { m_db.Execute("DELETE FROM sessions WHERE player = ?", playerId); }

}  // namespace fk::server
