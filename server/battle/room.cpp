/*
 * Runs one block's battle for the connected players. Requests go to the battlefield or the
 * treasures, and Answer addresses most replies to everyone or to the asker alone. Credit counts
 * successful moves and kills on the member, and Pay turns the counts into coins. Tick sends what
 * no request answers: maintenance, treasures, and the change between day and night. The order of
 * m_members matters, since its first entry is the owner.
 */
#include "server/battle/room.h"

#include <algorithm>
#include <utility>

namespace fk::server {
namespace {

constexpr size_t kMostMembers = 12;

}  // namespace

Room::Room(World& world, const GridBlock& block, Outbox& outbox)
    : m_world(world),
      m_blockId(block.Id()),
      m_outbox(outbox),
      m_field(world, block),
      m_treasures(world, block, m_field),
      m_isDaytime(world.clock.IsDaytime()) {}

std::optional<PeerId> Room::PeerOf(int playerId) const {
  const auto member = std::ranges::find(m_members, playerId, &Member::playerId);
  return member == m_members.end() ? std::nullopt : std::optional(member->peer);
}

bool Room::Enter(PeerId peer, int playerId) {
  if (m_members.size() >= kMostMembers) {
    m_outbox.Add({peer}, RoomInResponse{.Status = eRoomInStatus::eROOM_USER_LIMIT});
    return false;
  }
  // Only the first to arrive causes this, and it comes before State() is taken, so that the first
  // answer already shows the result.
  if (m_members.empty()) m_field.Stock(playerId);
  m_members.push_back({peer, playerId});
  m_world.playersOnBlock[m_blockId] = static_cast<int>(m_members.size());
  m_outbox.Add(Peers(), State());
  return true;
}

void Room::Show(PeerId peer) { m_outbox.Add({peer}, State()); }

void Room::Leave(PeerId peer) {
  const auto found = std::ranges::find(m_members, peer, &Member::peer);
  if (found == m_members.end()) return;
  // A copy, because Pay and the message still need the member after the erasure. Erasing first
  // also keeps the leaver out of Peers() and lets OwnerId() name the successor: if 5, 7 and 9 are
  // in and 5 leaves, 7 and 9 hear that 7 is now the owner.
  Member member = *found;
  m_members.erase(found);
  m_world.playersOnBlock[m_blockId] = static_cast<int>(m_members.size());
  // A visit that broke off keeps its coins.
  Pay(member);
  m_outbox.Add(Peers(), RoomOutResponse{.Userid = static_cast<uint32_t>(member.playerId),
                                        .Owneruserid = static_cast<uint32_t>(OwnerId())});
}

void Room::Tick() {
  if (m_members.empty()) return;
  // Sent once per maintenance: the flag then follows the world's, so a tick that sees it switched
  // off arms the next announcement.
  if (m_world.maintenance && !m_hasAnnouncedMaintenance) m_outbox.Add(Peers(), DisconnectNotificationResponse{});
  m_hasAnnouncedMaintenance = m_world.maintenance;
  for (const auto& taken : m_treasures.TakeAnnouncements()) m_outbox.Add(Peers(), taken);
  if (m_treasures.IsPopDue()) {
    if (const auto treasure = m_treasures.Pop()) m_outbox.Add(Peers(), TreasurePopResponse{{*treasure}});
  }
  if (m_isDaytime != m_world.clock.IsDaytime()) {
    m_isDaytime = !m_isDaytime;
    auto changed = m_field.MonsterInfos();
    std::erase_if(changed, [](const MonsterInfo& monster) { return monster.Poweruptimetype == 0; });
    m_outbox.Add(Peers(), MonseterParameterResponse{changed});
  }
}

// A reply is a success when its Status is the zero value of its enum, so every Reply type used
// here must keep zero for that. The asker is added when the list lacks it: on a refusal, where the
// list starts empty, or when it is no member.
template <class Reply>
bool Room::Answer(PeerId asker, const Reply& reply) {
  const bool succeeded = reply.Status == decltype(reply.Status){};
  auto audience = succeeded ? Peers() : std::vector<PeerId>{};
  if (std::ranges::count(audience, asker) == 0) audience.push_back(asker);
  m_outbox.Add(audience, reply);
  return succeeded;
}

void Room::Handle(PeerId peer, const MonsterPlacementRequest& request) { Answer(peer, m_field.Place(request)); }

void Room::Handle(PeerId peer, const MonsterComeHomeRequest& request) { Answer(peer, m_field.ComeHome(request)); }

void Room::Handle(PeerId peer, const ItemUseRequest& request) { Answer(peer, m_field.UseItem(request)); }

void Room::Handle(PeerId peer, const MonsterMoveRequest& request) {
  if (Answer(peer, m_field.Move(request))) Credit(request.Userid, &Member::moves, 1);
}

void Room::Handle(PeerId peer, const NormalBtlRequest& request) {
  const NormalBtlResponse reply = m_field.Attack(request);
  if (!Answer(peer, reply)) return;
  // A fallen attacker is a kill for the last of the reply's users, any other fallen monster one
  // for the first. If both fall, each of the two is credited with one.
  for (uint32_t fallen : reply.Battledeathmonsterids) {
    const UserInfo& winner = fallen == request.Atkmonsterid ? reply.Users.back() : reply.Users.front();
    Credit(winner.Userid, &Member::kills, 1);
  }
}

void Room::Handle(PeerId peer, const CombinedBtlRequest& request) {
  const CombinedBtlResponse reply = m_field.Enclose(request);
  if (Answer(peer, reply)) Credit(request.Initiateuserid, &Member::kills, reply.Battledeathmonsterids.size());
}

void Room::Handle(PeerId peer, const TreasureGetRequest& request) {
  // A claim that succeeds sends nothing yet: its announcement is queued, and a later Tick sends it
  // to the whole room.
  if (m_treasures.Claim(request.Cellid)) return;
  m_outbox.Add({peer}, TreasureGetResponse{.Status = eTreasureGetStatus::eTREASURE_NOT_EXIST});
}

void Room::Handle(PeerId peer, const BlockCompleteRequest&) {
  const auto reply = m_field.Complete(std::ranges::find(m_members, peer, &Member::peer)->playerId);
  if (reply) m_outbox.Add({peer}, *reply);
}

void Room::Handle(PeerId peer, const BattleScreenResultRequest&) {
  Member& member = *std::ranges::find(m_members, peer, &Member::peer);
  // Pay empties the counters and isPaid keeps Credit from filling them again, so a repeated
  // request, or the Leave that follows, adds no more coins.
  m_outbox.Add({peer}, Pay(member));
  member.isPaid = true;
}

RoomInResponse Room::State() {
  RoomInResponse state = m_field.State();
  state.Treasures = m_treasures.Lying();
  for (const Member& member : m_members) state.Users.push_back(m_field.User(member.playerId));
  state.Owneruserid = OwnerId();
  return state;
}

std::vector<PeerId> Room::Peers() const {
  std::vector<PeerId> peers;
  for (const Member& member : m_members) peers.push_back(member.peer);
  return peers;
}

void Room::Credit(uint32_t userId, uint32_t Member::* counter, size_t amount) {
  const auto member = std::ranges::find(m_members, static_cast<int>(userId), &Member::playerId);
  if (member != m_members.end() && !member->isPaid) (*member).*counter += static_cast<uint32_t>(amount);
}

BattleScreenResultResponse Room::Pay(Member& member) {
  // Must come before the counters are emptied below: 3 moves and 2 kills pay 3 * kCoinsPerMove + 2
  // * kCoinsPerKill.
  m_world.players.AddCoins(member.playerId,
                           static_cast<int>(member.moves * kCoinsPerMove + member.kills * kCoinsPerKill));
  return {.Movecnt = std::exchange(member.moves, 0),
          .Coinpermove = kCoinsPerMove,
          .Killcnt = std::exchange(member.kills, 0),
          .Coinperkill = kCoinsPerKill};
}

}  // namespace fk::server
