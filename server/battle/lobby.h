#pragma once

#include "server/battle/room.h"

namespace fk::server {

// Leads each record to its room, after checking who may ask what. Its methods run inside the world's transaction.
class Lobby {
 public:
  Lobby(World& world, Outbox& outbox) : m_world(world), m_outbox(outbox) {}

  void OnRecord(PeerId peer, ePayLoadType type, std::string_view payload);
  void OnClosed(PeerId peer);
  void Tick();
  bool IsEmpty() const { return m_seats.empty(); }

 private:
  // What a connection has joined as. Only a player's is a member of the room. The room's owner opens a computer's to
  // drive the wild monsters, and an errand's carries one come-home or item from elsewhere.
  enum Role { kPlayer = 1, kComputer = 2, kErrand = 4 };

  struct Seat {
    Role role;
    int playerId;
    std::shared_ptr<Room> room;
  };

  void Join(PeerId peer, std::string_view payload);
  eErrorCode Admit(PeerId peer, const RoomInRequest& request);
  std::shared_ptr<Room> RoomOf(const GridBlock& block);
  template <class Request, class Response>
  void Serve(PeerId peer, std::string_view payload, int roles);
  template <class Request>
  eErrorCode Check(PeerId peer, const Request& request, int roles);

  World& m_world;
  Outbox& m_outbox;
  // A room lasts as long as a seat holds it.
  std::map<PeerId, Seat> m_seats;
};

}  // namespace fk::server
