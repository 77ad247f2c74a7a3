#pragma once

#include "server/battle/battlefield.h"
#include "server/battle/outbox.h"
#include "server/battle/treasures.h"

namespace fk::server {

// A block while somebody is connected to it: its members, what their visits have earned, and who hears what.
// A success goes to every member and to the asker, a refusal to the asker alone.
class Room {
 public:
  Room(World& world, const GridBlock& block, Outbox& outbox);

  const std::string& BlockId() const { return m_blockId; }
  // The player who has been here longest drives the wild monsters. 0 in an empty room.
  int OwnerId() const { return m_members.empty() ? 0 : m_members.front().playerId; }
  std::optional<PeerId> PeerOf(int playerId) const;

  // False when the room is full.
  bool Enter(PeerId peer, int playerId);
  // Answers the join of a connection that is no member.
  void Show(PeerId peer);
  void Leave(PeerId peer);
  void Tick();

  void Handle(PeerId peer, const MonsterPlacementRequest& request);
  void Handle(PeerId peer, const MonsterComeHomeRequest& request);
  void Handle(PeerId peer, const MonsterMoveRequest& request);
  void Handle(PeerId peer, const NormalBtlRequest& request);
  void Handle(PeerId peer, const CombinedBtlRequest& request);
  void Handle(PeerId peer, const ItemUseRequest& request);
  void Handle(PeerId peer, const TreasureGetRequest& request);
  void Handle(PeerId peer, const BlockCompleteRequest& request);
  void Handle(PeerId peer, const BattleScreenResultRequest& request);

 private:
  struct Member {
    PeerId peer;
    int playerId;
    // Not paid for yet.
    uint32_t moves = 0;
    uint32_t kills = 0;
    // The result has closed the visit's account: what comes after it, while the player leaves, earns nothing.
    bool isPaid = false;
  };

  RoomInResponse State();
  std::vector<PeerId> Peers() const;
  template <class Reply>
  bool Answer(PeerId asker, const Reply& reply);
  void Credit(uint32_t userId, uint32_t Member::* counter, size_t amount);
  BattleScreenResultResponse Pay(Member& member);

  World& m_world;
  std::string m_blockId;
  Outbox& m_outbox;
  Battlefield m_field;
  Treasures m_treasures;
  std::vector<Member> m_members;
  bool m_isDaytime;
  bool m_hasAnnouncedMaintenance = false;
};

}  // namespace fk::server
