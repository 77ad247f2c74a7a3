/*
 * Keeps at most one treasure on the block and hands it to the player who holds its cell. Pop lays
 * it on an open cell, Lying hides it once its time is over, and Claim turns it into a present and
 * queues the news, which TakeAnnouncements releases a moment later. All times come from the
 * world's clock.
 */
#include "server/battle/treasures.h"

namespace fk::server {
namespace {

constexpr int kFirstPopSeconds = 10;
constexpr int kPopIntervalSeconds = 50;
constexpr uint32_t kSpawnSeconds = 8;
// Must stay below kPopIntervalSeconds, or Pop would replace a treasure that still lies there. One
// that appears at 1000 can be claimed from 1008 up to but not including 1045, and the next is due
// at 1050.
constexpr uint64_t kActiveSeconds = 45;
constexpr int kEggPercent = 25;
constexpr double kAnnounceSeconds = 0.15;

bool IsPlayers(const CellHolder& holder) { return holder.influence != 0 && holder.userId != kComputerUser; }

}  // namespace

Treasures::Treasures(World& world, const GridBlock& block, Battlefield& field)
    : m_world(world), m_block(block), m_field(field), m_nextPop(world.clock.Now() + kFirstPopSeconds) {}

std::vector<TreasureInfo> Treasures::Lying() const {
  const uint64_t now = m_world.clock.Now();
  if (m_treasure && now < m_treasure->Starttime + m_treasure->Activeduration) return {*m_treasure};
  return {};
}

std::optional<TreasureInfo> Treasures::Pop() {
  const int64_t now = m_world.clock.Now();
  // Set before the search, so that a block without an open cell is tried again only after a full
  // interval, not at every tick.
  m_nextPop = now + kPopIntervalSeconds;

  // On a cell that a player holds it would be taken without anybody walking there.
  std::vector<CellId> open;
  for (CellId cell = 0; cell < kBlockCells; ++cell) {
    if (!IsPlayers(m_field.Holder(cell)) && !m_field.MonsterAt(cell)) open.push_back(cell);
  }
  if (open.empty()) return std::nullopt;
  return m_treasure =
             TreasureInfo{.Sequenceid = ++m_lastSequence,
                          .Cellid = open[m_world.dice.Between(0, static_cast<int>(open.size()) - 1)],
                          .Starttime = static_cast<uint64_t>(now),
                          .Activeduration = kActiveSeconds,
                          .Spawnduration = kSpawnSeconds,
                          .Kind = m_world.dice.Chance(kEggPercent) ? eTreasureKind::eEGG : eTreasureKind::eTREASURE};
}

bool Treasures::Claim(CellId cell) {
  const int64_t now = m_world.clock.Now();
  const CellHolder holder = m_field.Holder(cell);
  const std::vector<TreasureInfo> lying = Lying();
  if (lying.empty()) return false;
  const TreasureInfo& treasure = lying.front();
  // The cell's holder gets the present, whoever asked, and a claim during the spawn time is
  // refused. After a success m_treasure is empty, so a second claim finds nothing.
  if (treasure.Cellid != cell || !IsPlayers(holder) ||
      static_cast<uint64_t>(now) < treasure.Starttime + treasure.Spawnduration) {
    return false;
  }
  const bool isEgg = treasure.Kind == eTreasureKind::eEGG;
  m_world.SendTreasure(m_block, holder.userId, isEgg ? Present::kEgg : Present::kTreasureBox);
  m_announcements.push_back({{.Userid = static_cast<uint32_t>(holder.userId), .Sequenceid = treasure.Sequenceid},
                             m_world.clock.PreciseNow() + kAnnounceSeconds});
  m_treasure.reset();
  return true;
}

std::vector<TreasureGetResponse> Treasures::TakeAnnouncements() {
  std::vector<TreasureGetResponse> due;
  // The predicate also collects: a message is copied out just as its entry is marked for removal,
  // so it is handed over once.
  std::erase_if(m_announcements, [&](const Announcement& waiting) {
    if (m_world.clock.PreciseNow() < waiting.due) return false;
    due.push_back(waiting.message);
    return true;
  });
  return due;
}

}  // namespace fk::server
