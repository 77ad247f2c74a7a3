#include "server/state/presents.h"

namespace fk::server {
namespace {

constexpr int64_t kDaysToReceive = 30;
constexpr int kHistoryLength = 50;

std::vector<Present> Read(const std::vector<Database::Row>& rows) {
  std::vector<Present> presents;
  for (const auto& row : rows) {
    presents.push_back({row.Int(0), row.Int(1), Reward{row.Int(2), row.Int(3), row.Int(4)}, row.Text(5), row.Text(6),
                        row.Text(7), row.Int(8), row.Long(9), row.Long(10), row.Long(11)});
  }
  return presents;
}

}  // namespace

Presents::Presents(Database& db, const Clock& clock) : m_db(db), m_clock(clock) {
  m_db.Script(R"(
    CREATE TABLE IF NOT EXISTS presents (
      player INT, kind INT, type INT, reward INT, count INT, title TEXT, message TEXT, address TEXT,
      id INTEGER PRIMARY KEY AUTOINCREMENT, sent INT, expires INT, received INT);
    CREATE INDEX IF NOT EXISTS presents_by_player ON presents (player))");
}

int Presents::Send(const Present& present) {
  const int64_t now = m_clock.Now();
  return m_db.Number("INSERT INTO presents VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, NULL) RETURNING id",
                     present.playerId, present.kind, present.reward.type, present.reward.id, present.reward.count,
                     present.title, present.message, present.address, now, now + kDaysToReceive * kSecondsPerDay);
}

std::optional<Present> Presents::Find(int id) {
  const auto found = Read(m_db.Query("SELECT * FROM presents WHERE id = ?", id));
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Present> Presents::Waiting(int playerId) {
  return Read(m_db.Query("SELECT * FROM presents WHERE player = ? AND received IS NULL AND expires > ? ORDER BY id",
                         playerId, m_clock.Now()));
}

std::vector<Present> Presents::History(int playerId) {
  return Read(m_db.Query(
      "SELECT * FROM presents WHERE player = ? AND received NOT NULL ORDER BY received DESC, id DESC LIMIT ?", playerId,
      kHistoryLength));
}

void Presents::MarkReceived(int id) {
  m_db.Execute("UPDATE presents SET received = ? WHERE id = ?", m_clock.Now(), id);
}

}  // namespace fk::server
