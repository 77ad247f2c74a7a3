#pragma once

#include "server/battle/battlefield.h"

namespace fk::server {

// The treasure boxes and eggs of one room: one appears every so often, and goes to whoever holds its cell.
class Treasures {
 public:
  Treasures(World& world, const GridBlock& block, Battlefield& field);

  std::vector<TreasureInfo> Lying() const;
  bool IsPopDue() const { return m_world.clock.Now() >= m_nextPop; }
  // Nothing when the players hold every free cell.
  std::optional<TreasureInfo> Pop();
  // Sends the treasure on the cell to the cell's holder as a present. False when there is none to take.
  bool Claim(CellId cell);
  // The claims that the room should now hear of. They wait a few frames, because a client plays the opening only once
  // it has drawn a frame after asking.
  std::vector<TreasureGetResponse> TakeAnnouncements();

 private:
  struct Announcement {
    TreasureGetResponse message;
    double due;
  };

  World& m_world;
  GridBlock m_block;
  Battlefield& m_field;
  int64_t m_nextPop;
  uint32_t m_lastSequence = 0;
  // The last one is gone before the next appears.
  std::optional<TreasureInfo> m_treasure;
  std::vector<Announcement> m_announcements;
};

}  // namespace fk::server
