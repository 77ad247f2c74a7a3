/*
 * Couples each outgoing message with its callbacks and with the test that recognises its answer.
 * The base template encodes and sends the message. The derived structs add a Response type, an
 * IsRequested test and an onFail callback, through which RequestQueue settles them. The queue
 * chooses how to call onFail by its signature, so changing a signature changes what the callback
 * is told.
 */
#pragma once

#include "battle/client/field_hooks.h"
#include "battle/protocol/record_link.h"
#include "battle/protocol/responses.h"

// The outgoing messages, with what is to happen when they are answered. A failure callback gets null for its request
// or response when the connection was lost.
namespace fk {

template <class Message>
struct ProtocolRequest {
  // Sending leaves it untouched, so the request can still be compared with a later answer or
  // handed to its failure callback.
  Message req;

  uint16_t GetPayloadType() const { return static_cast<uint16_t>(Message::kPayloadType); }
  // Encodes afresh on each call.
  std::string GetPayload() const { return EncodeMessage(req); }
  // A record that cannot be written surfaces as an error of the connection.
  void Send(RecordLinkHandle connection) const {
    reclink_write_record(connection, RecordLinkRecordOption::NONE, GetPayloadType(), GetPayload());
  }
};

// These three have no Response type, so a RequestQueue cannot hold them.
struct JoinRoomRequest : ProtocolRequest<RoomInRequest> {};
struct GetTreasureRequest : ProtocolRequest<TreasureGetRequest> {};
struct BlockCompletedRequest : ProtocolRequest<BlockCompleteRequest> {};

// The one request here with a success callback, which the queue runs before it removes the
// request.
struct PlacementRequest : ProtocolRequest<MonsterPlacementRequest> {
  using Response = PlacementResponse;
  using OnSuccess = Callback<void(const PlacementResponse&)>;
  using OnFail = Callback<void(const PlacementResponse*)>;
  OnSuccess onSuccess;
  OnFail onFail;

  // Compares the user alone, so a placement of another monster by the same user matches as well.
  bool IsRequested(const Response& resp) const { return req.Userid == resp.rawData.User.Userid; }
};

struct ComeHomeRequest : ProtocolRequest<MonsterComeHomeRequest> {
  using Response = ComeHomeResponse;
  using OnFail = Callback<void(const ComeHomeResponse*)>;
  OnFail onFail;

  bool IsRequested(const Response& resp) const {
    // Both must agree: a user's request for monster 5 is not settled by the return of monster 6.
    return req.Userid == resp.rawData.User.Userid && req.Monsterid == resp.rawData.Monster.Monsterid;
  }
};

struct MoveRequest : ProtocolRequest<MonsterMoveRequest> {
  using Response = MoveResponse;
  using OnFail = Callback<void(const MoveRequest*, eMonsterMoveStatus)>;
  // At a lost connection the queue passes a null request and the status of value 1, here
  // eMOVE_FAILURE.
  OnFail onFail;

  // `posList` is a compressed route: its start, the cell left, the cell entered, the turns ahead, and its end.
  MoveRequest(std::string blockId, const MonsterInfo& mInfo, const std::vector<CellId>& posList, std::string sessionId,
              OnFail failed);
  bool IsRequested(const Response& resp) const {
    return req.Userid == resp.rawData.User.Userid && req.Monsterid == resp.rawData.Monsterid;
  }
};

struct NormalBattleRequest : ProtocolRequest<NormalBtlRequest> {
  using Response = NormalBattleResponse;
  using OnFail = Callback<void(const NormalBattleRequest*, eNormalBtlStatus)>;
  // Value 1 is eBTL_NO_EXIST_ATTACKER here, so at a lost connection only the null request tells
  // that the server gave no such verdict. TutorialRoom also passes null, with a status of its own.
  OnFail onFail;

  bool IsRequested(const Response& resp) const { return req.Userid == resp.rawData.Initiateuserid; }
};

struct CombinedBattleRequest : ProtocolRequest<CombinedBtlRequest> {
  using Response = CombinedBattleResponse;
  using OnFail = Callback<void(const CombinedBattleRequest*, eCombinedBtlStatus)>;
  OnFail onFail;

  CombinedBattleRequest(std::string blockId, const FieldActor& initMonster,
                        const std::vector<EnclosedArea>& territories, std::string sessionId, OnFail failed);
  bool IsRequested(const Response& resp) const { return req.Initiateuserid == resp.rawData.Initiateuserid; }
};

struct UseItemRequest : ProtocolRequest<ItemUseRequest> {
  using Response = UseItemResponse;
  using OnFail = Callback<void(const UseItemRequest*, eItemUseStatus)>;
  OnFail onFail;

  bool IsRequested(const Response& resp) const { return req.Userid == resp.rawData.Userid; }
};

// Has no IsRequested, so the queue's SetSuccessful cannot be used with it, and its failure
// callback learns no reason.
struct FieldResultRequest : ProtocolRequest<BattleScreenResultRequest> {
  using Response = FieldResultResponse;
  Action onFail;
};

}  // namespace fk
