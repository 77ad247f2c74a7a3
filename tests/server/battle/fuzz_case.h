#pragma once

#include "battle/protocol/record_framing.h"
#include "server/battle/lobby.h"
#include "tests/support/temp_folder.h"

namespace fk::server {

// Takes any bytes as a link's stream. Each record is decoded as the client would a reply, and handed to a room as the
// request of a joined player: once as it stands, and once with the login that no fuzzer would guess.
class BattleFuzzCase {
 public:
  BattleFuzzCase() {
    m_world.Transact([this] {
      Player player = m_world.players.Create("code");
      player.influence = 1;
      m_world.players.Save(player);
      m_join = {m_world.players.OpenSession(player.id).id, static_cast<uint32_t>(player.id), "",
                GridBlock::At(kDefaultPosition)->Id(), "address"};
      for (int species : {1100031, 1300021, 1400021}) m_world.monsters.Create(player.id, species);
      m_world.items.Add(player.id, 101, 5);
    });
  }

  // Throws on a finding, and leaves the world as it was.
  void Run(std::string_view stream) {
    struct Undo {};
    try {
      m_world.Transact([&] {
        Play(stream);
        throw Undo();
      });
    } catch (const Undo&) {
    }
  }

 private:
  static constexpr PeerId kPeer = 1;

  void Play(std::string_view stream) {
    m_world.dice = Dice(1);
    Outbox outbox(m_world);
    Lobby lobby(m_world, outbox);
    RecordReader reader;
    bool joined = false;
    for (const auto piece : {stream.substr(0, stream.size() / 2), stream.substr(stream.size() / 2)}) {
      reader.Feed(piece);
      while (const auto record = reader.Next()) {
        if (!std::exchange(joined, true)) lobby.OnRecord(kPeer, RoomInRequest::kPayloadType, EncodeMessage(m_join));
        lobby.OnRecord(kPeer + record->options % 2, ePayLoadType{record->payloadType}, record->payload);
        LogIn<MonsterPlacementRequest, MonsterComeHomeRequest, MonsterMoveRequest, NormalBtlRequest, CombinedBtlRequest,
              ItemUseRequest, TreasureGetRequest, BlockCompleteRequest, BattleScreenResultRequest>(lobby, *record);
        Receive<RoomInResponse, RoomOutResponse, MonsterPlacementResponse, MonsterComeHomeResponse, MonsterMoveResponse,
                NormalBtlResponse, CombinedBtlResponse, ItemUseResponse, TreasurePopResponse, TreasureGetResponse,
                BlockCompleteResponse, MonseterParameterResponse, BattleScreenResultResponse,
                DisconnectNotificationResponse>(*record);
      }
    }
    lobby.OnClosed(kPeer);
  }

  template <class Message>
  static std::optional<Message> As(const LinkRecord& record) {
    if (ePayLoadType{record.payloadType} != Message::kPayloadType) return std::nullopt;
    return DecodeMessage<Message>(record.payload);
  }

  template <class... Requests>
  void LogIn(Lobby& lobby, const LinkRecord& record) {
    const auto send = [&](auto request) {
      if (!request) return;
      request->Sessionid = m_join.Sessionid;
      request->Blockid = m_join.Blockid;
      lobby.OnRecord(kPeer, request->kPayloadType, EncodeMessage(*request));
    };
    (send(As<Requests>(record)), ...);
  }

  // What was accepted once holds nothing that would be rejected.
  template <class... Responses>
  static void Receive(const LinkRecord& record) {
    const auto check = []<class Response>(const std::optional<Response>& reply) {
      if (reply) DecodeMessage<Response>(EncodeMessage(*reply)).value();
    };
    (check(As<Responses>(record)), ...);
  }

  TempFolder m_folder;
  World m_world{{.dataDir = m_folder.Path(), .clock = [] { return 1e9; }, .utcOffset = 0}};
  RoomInRequest m_join;
};

}  // namespace fk::server
