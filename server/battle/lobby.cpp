/*
 * Decides which connection may ask what of which room. A connection first joins, which gives it a
 * seat with a role, a player and a room; each later request is decoded by Serve, held against that
 * seat by Check, and then handled by the room. Refusals go to the outbox from here. The seats are
 * the only register of rooms, so a room is found through them and goes when its last seat does.
 */
#include "server/battle/lobby.h"

namespace fk::server {

using enum eErrorCode;

void Lobby::OnRecord(PeerId peer, ePayLoadType type, std::string_view payload) {
  using enum ePayLoadType;
  // The last argument of Serve is a set of role bits. Types that are not listed are dropped
  // without a reply.
  switch (type) {
    case eREQ_ROOM_IN: return Join(peer, payload);
    case eREQ_MONSTER_PLACEMENT:
      return Serve<MonsterPlacementRequest, MonsterPlacementResponse>(peer, payload, kPlayer);
    case eREQ_MONSTER_COMEHOME:
      return Serve<MonsterComeHomeRequest, MonsterComeHomeResponse>(peer, payload, kPlayer | kErrand);
    case eREQ_ITEM_USE: return Serve<ItemUseRequest, ItemUseResponse>(peer, payload, kPlayer | kErrand);
    case eREQ_MONSTER_MOVE: return Serve<MonsterMoveRequest, MonsterMoveResponse>(peer, payload, kPlayer | kComputer);
    case eREQ_MONSTER_NORMAL_BTL: return Serve<NormalBtlRequest, NormalBtlResponse>(peer, payload, kPlayer | kComputer);
    case eREQ_MONSTER_COMBINED_BTL:
      return Serve<CombinedBtlRequest, CombinedBtlResponse>(peer, payload, kPlayer | kComputer);
    case eREQ_TREASURE_GET: return Serve<TreasureGetRequest, TreasureGetResponse>(peer, payload, kPlayer);
    case eREQ_BLOCK_COMPLETE: return Serve<BlockCompleteRequest, BlockCompleteResponse>(peer, payload, kPlayer);
    case eREQ_BATTLE_SCREEN_RESULT:
      return Serve<BattleScreenResultRequest, BattleScreenResultResponse>(peer, payload, kPlayer);
    default: return;
  }
}

void Lobby::OnClosed(PeerId peer) {
  // The seat leaves the map first, and the extracted node keeps the room alive until Leave has
  // returned, even if this was its last seat.
  if (const auto seat = m_seats.extract(peer)) seat.mapped().room->Leave(peer);
}

void Lobby::Tick() {
  // Several seats can share a room, and it must tick once: three seats in one room give one tick.
  std::set<Room*> ticked;
  for (const auto& [peer, seat] : m_seats) {
    if (ticked.insert(seat.room.get()).second) seat.room->Tick();
  }
}

void Lobby::Join(PeerId peer, std::string_view payload) {
  if (m_world.maintenance) return m_outbox.Add({peer}, RoomInResponse{{.Maintenance = true}});
  const auto request = DecodeMessage<RoomInRequest>(payload);
  const eErrorCode error = request ? Admit(peer, *request) : eSYSTEM_ERROR;
  if (error != eNO_ERROR) m_outbox.Add({peer}, RoomInResponse{{.Errorcode = error}}, ePayLoadType::eUCAST_ROOM_IN);
}

// Finds out who is asking from the session, then checks that the user id in the request fits. A
// connection can join only once, and a player without an influence cannot join at all.
eErrorCode Lobby::Admit(PeerId peer, const RoomInRequest& request) {
  const auto session = m_world.players.FindSession(request.Sessionid);
  if (!session) return eUSER_DB_NOT_EXIST;
  const int playerId = session->playerId;
  const auto block = GridBlock::FromId(request.Blockid);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws
  if (!block || m_seats.contains(peer) || m_world.players.Find(playerId).value().influence == 0) return eROOM_NO_ENTRY;

  const Role role = request.Userid == kComputerUser ? kComputer : request.Address.empty() ? kErrand : kPlayer;
  // May be a new room that nobody holds yet. If the request is refused below, it goes away with
  // this pointer.
  const auto room = RoomOf(*block);
  // A computer's connection must belong to the owner of the room, while the others must name the
  // session's own player.
  if (playerId != (role == kComputer ? room->OwnerId() : static_cast<int>(request.Userid))) return eROOM_NO_ENTRY;

  if (role != kPlayer) {
    room->Show(peer);
  } else {
    // The same player again, before the loss of the last connection has been noticed.
    if (const auto stale = room->PeerOf(playerId)) OnClosed(*stale);
    // If the room does not let the player in, there is no seat, and Join adds no error reply.
    if (!room->Enter(peer, playerId)) return eNO_ERROR;
  }
  m_seats.emplace(peer, Seat{role, playerId, room});
  return eNO_ERROR;
}

std::shared_ptr<Room> Lobby::RoomOf(const GridBlock& block) {
  for (const auto& [peer, seat] : m_seats) {
    if (seat.room->BlockId() == block.Id()) return seat.room;
  }
  // Not registered here: until the caller puts it in a seat, another call would make a second room
  // for the same block.
  return std::make_shared<Room>(m_world, block, m_outbox);
}

template <class Request, class Response>
void Lobby::Serve(PeerId peer, std::string_view payload, int roles) {
  const auto request = DecodeMessage<Request>(payload);
  // A request that cannot be decoded never reaches Check. Without an error, Check has found the
  // seat, so the lookup below cannot fail.
  const CommonResponse verdict{.Maintenance = m_world.maintenance,
                               .Errorcode = request ? Check(peer, *request, roles) : eINVALID_CELL};
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): no error means a request
  if (!verdict.Maintenance && verdict.Errorcode == eNO_ERROR) return m_seats.at(peer).room->Handle(peer, *request);
  // A completion has no way to say no.
  if constexpr (requires { Response::Common; }) m_outbox.Add({peer}, Response{verdict});
}

template <class Request>
eErrorCode Lobby::Check(PeerId peer, const Request& request, int roles) {
  const auto found = m_seats.find(peer);
  if (found == m_seats.end()) return eROOM_NO_ENTRY;
  const Seat& seat = found->second;
  const auto session = m_world.players.FindSession(request.Sessionid);
  // The session is looked up for every request and must be that of the player who joined, so a
  // seat cannot be used with someone else's session.
  if (!session || session->playerId != seat.playerId) return eUSER_DB_NOT_EXIST;
  // An errand's 4 passes a come-home's 1 | 4 but not a move's 1 | 2.
  if (!(seat.role & roles) || request.Blockid != seat.room->BlockId()) return eROOM_NO_ENTRY;

  // The owner is asked for anew each time, so the right to drive wild monsters ends when the
  // room's ownership moves on. A computer's seat cannot act as its own player.
  const auto mayActAs = [&](uint32_t userId, bool mayDriveWild) {
    if (userId == kComputerUser) return mayDriveWild && seat.playerId == seat.room->OwnerId();
    return seat.role != kComputer && userId == static_cast<uint32_t>(seat.playerId);
  };
  if constexpr (requires { request.Userid; }) {
    if (!mayActAs(request.Userid, seat.role == kComputer)) return eROOM_NO_ENTRY;
  }
  // The wild monsters' combined battles come over the owner's own connection.
  if constexpr (requires { request.Initiateuserid; }) {
    if (!mayActAs(request.Initiateuserid, true)) return eROOM_NO_ENTRY;
  }
  return eNO_ERROR;
}

}  // namespace fk::server
