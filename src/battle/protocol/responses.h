#pragma once

#include "battle/protocol/message_codec.h"

namespace fk {

// One reply or broadcast of the battle server, as the events hand it to the field and the models.
template <class Message>
struct ProtocolResponse {
  Message rawData;

  // False when the payload is malformed. What could be read of it is kept even then, for telling whom it answered,
  // and for nothing else.
  [[nodiscard]] bool Deserialize(std::string_view payload) {
    auto read = ReadMessage<Message>(payload);
    if (read) rawData = std::move(read->message);
    return read && read->isSound;
  }
};

struct JoinRoomResponse : ProtocolResponse<RoomInResponse> {};
struct LeaveRoomResponse : ProtocolResponse<RoomOutResponse> {};
struct PlacementResponse : ProtocolResponse<MonsterPlacementResponse> {};
struct ComeHomeResponse : ProtocolResponse<MonsterComeHomeResponse> {};
struct MoveResponse : ProtocolResponse<MonsterMoveResponse> {};
struct NormalBattleResponse : ProtocolResponse<NormalBtlResponse> {};
struct UseItemResponse : ProtocolResponse<ItemUseResponse> {};
struct SpawnTreasureResponse : ProtocolResponse<TreasurePopResponse> {};
struct GetTreasureResponse : ProtocolResponse<TreasureGetResponse> {};
struct BlockCompletedResponse : ProtocolResponse<BlockCompleteResponse> {};
struct MonsterParamResponse : ProtocolResponse<MonseterParameterResponse> {};
struct FieldResultResponse : ProtocolResponse<BattleScreenResultResponse> {};
struct CombinedBattleResponse : ProtocolResponse<CombinedBtlResponse> {};
struct DisconnectNotifyResponse : ProtocolResponse<DisconnectNotificationResponse> {};

}  // namespace fk
