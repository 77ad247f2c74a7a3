#pragma once

#include "battle/protocol/message_codec.h"

namespace fk {

// One reply or broadcast of the battle server, as the events hand it to the field and the models.
template <class Message>
struct ProtocolResponse {
  Message rawData;

  // False, and the message stays as it was, when the payload is malformed.
  [[nodiscard]] bool Deserialize(std::string_view payload) {
    auto message = DecodeMessage<Message>(payload);
    if (message) rawData = std::move(*message);
    return message.has_value();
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
