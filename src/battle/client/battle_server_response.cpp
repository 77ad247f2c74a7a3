/*
 * Takes each record of a battle server from raw bytes to its effect on the game. The payload type
 * chooses the response type; the record is then parsed, checked for failure and maintenance, and
 * matched to the request that waits for it, and it can be dropped at each of these steps. What is
 * left raises an event, and some successes also update the user, monster or item models. Room
 * entry and disconnect notices have handlers of their own, because they treat a bad record or
 * maintenance differently.
 */
#include "battle/client/battle_server_response.h"

#include "app/core/logger.h"
#include "battle/client/battle_server_mgr.h"
#include "battle/client/connection_notices.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"

namespace fk {
namespace {

// Nothing for a malformed record. What could be read of it goes to `onDropped`.
template <class Response>
std::optional<Response> Parse(std::string_view payload, const std::function<void(const Response&)>& onDropped = {}) {
  Response resp;
  if (resp.Deserialize(payload)) return resp;
  Logger::Error(kServerRespTag,
                fmt::format("Dropped a malformed record of type {}", static_cast<int>(resp.rawData.kPayloadType)));
  // Some fields may have been read before the failure, and Settle uses them to fail the waiting
  // request.
  if (onDropped) onDropped(resp);
  return std::nullopt;
}

// The window closes every battle-server connection, so a caller that gets true must stop handling
// the record.
bool MaintenanceCheck(const CommonResponse& common) {
  if (common.Maintenance) DisplayMaintenanceWindow();
  return common.Maintenance;
}

template <class Response>
bool IsSuccess(const std::optional<Response>& resp) {
  return resp && static_cast<int>(resp->rawData.Status) == 0;
}

}  // namespace

// Nothing when the record is malformed, reports a failure or announces maintenance.
template <class Response>
std::optional<Response> BattleServerResponse::Accept(std::string_view payload,
                                                     const std::function<void(const Response&)>& onDropped) {
  auto resp = Parse<Response>(payload, onDropped);
  // Decided for each response type at compile time; a type without a Common block is only parsed.
  if constexpr (requires { resp->rawData.Common; }) {
    // The order matters: a failed record raises onError and is not asked about maintenance.
    if (resp && (!Succeeded(resp->rawData.Common) || MaintenanceCheck(resp->rawData.Common))) return std::nullopt;
  }
  return resp;
}

// Settles the request that the record answers, raises the event for a success, and returns what it accepted. An answer
// too malformed to use fails its request as a refusal would, so that whoever asked can act again.
template <class Request, class Response>
std::optional<Response> BattleServerResponse::Settle(std::string_view payload, RequestQueue<Request>& queue,
                                                     const Event<const Response&>& event) {
  const auto resp = Accept<Response>(payload, [&queue](const Response& dropped) { queue.SetDropped(dropped); });
  if (!resp) return std::nullopt;
  if (!IsSuccess(resp)) {
    queue.SetFail(*resp);
  } else {
    // The request is settled before the event, so that a listener who asks for something new does
    // not find the old request still waiting.
    queue.SetSuccessful(*resp);
    event(*resp);
  }
  // A refusal is returned too, so that the caller can look at its status. A result alone does not
  // mean success.
  return resp;
}

// Has an effect either way: it sets the clock or raises onError. Call it once for a record, or the
// error is raised twice.
bool BattleServerResponse::Succeeded(const CommonResponse& common) {
  if (common.Succeed) {
    BattleServerMgr::UpdateServerTime(common);
  } else {
    onError(common.Errorcode);
  }
  return common.Succeed;
}

void BattleServerResponse::OnReadRecord(uint16_t payloadType, std::string_view payload) {
  // For records that settle no queue: they are checked, and then go straight to their event.
  const auto raise = [&]<class Response>(const Event<const Response&>& event) {
    if (const auto resp = Accept<Response>(payload)) event(*resp);
  };

  using enum ePayLoadType;
  switch (const ePayLoadType type{payloadType}) {
    case eUCAST_ROOM_IN:
    case eBCAST_ROOM_IN: return HandleRoomIn(type, payload);
    case eBCAST_ROOM_OUT: return raise(onOtherUserLeave);
    case eBCAST_TREASURE_POP: return raise(onSpawnTreasure);
    case eUCAST_BLOCK_COMPLETE: return raise(onBlockComplete);
    case eBCAST_MONSTER_PARAMETER: return raise(onMonsterParamChange);
    case eUCAST_BATTLE_SCREEN_RESULT:
      // The room has paid the visit's coins with this answer, and answers a connection once.
      if (const auto resp = Accept<FieldResultResponse>(payload)) {
        // Added before the event, so that listeners run after the coins have been credited.
        UserModel::GetModel()->AddSelfFieldCoins(resp->rawData);
        onFieldResult(*resp);
      }
      return;
    case eUCAST_DISCONNECT_NOTIFICATION: return HandleDisconnectNotification(payload);
    case eBCAST_MONSTER_PLACEMENT: Settle(payload, m_req.placementQueue, onPlacement); return;
    case eBCAST_MONSTER_MOVE: Settle(payload, m_req.moveQueue, onMove); return;
    case eBCAST_MONSTER_COMBINED_BTL: Settle(payload, m_req.combinedGroupBtlQueue, onCombinedBattle); return;
    case eBCAST_MONSTER_NORMAL_BTL: {
      const auto resp = Settle(payload, m_req.normalBtlQueue, onNormalBattle);
      // The request has been settled by now. What follows only decides whether the refusal is
      // worth a warning: an attacker or defender that is already gone is expected.
      if (!resp || IsSuccess(resp)) return;
      const eNormalBtlStatus status = resp->rawData.Status;
      if (status != eNormalBtlStatus::eBTL_NO_EXIST_ATTACKER && status != eNormalBtlStatus::eBTL_NO_EXIST_DEFENDER) {
        Logger::Warning(kServerRespTag, fmt::format("エラー{}を対応していない", static_cast<int>(status)));
      }
      return;
    }
    // NOLINTBEGIN(bugprone-unchecked-optional-access): a success has a response
    case eBCAST_MONSTER_COMEHOME:
      // Settle has raised onComeHome by this point, so its listeners run before the two models
      // change.
      if (const auto resp = Settle(payload, m_req.comeHomeQueue, onComeHome); IsSuccess(resp)) {
        MonsterModel::GetModel()->ComeHomeMonster(resp->rawData.Monster);
        UserModel::GetModel()->UpdateSelfInfo(resp->rawData.User);
      }
      return;
    case eBCAST_ITEM_USE:
      if (const auto resp = Settle(payload, m_req.useItemQueue, onUseItem); IsSuccess(resp)) {
        // As with coming home, the listeners of onUseItem have already run.
        ItemModel::GetModel()->UseItem(*resp);
      }
      // NOLINTEND(bugprone-unchecked-optional-access)
      return;
    case eBCAST_TREASURE_GET:
      if (const auto resp = Accept<GetTreasureResponse>(payload)) {
        // No queue waits for a treasure, so a refusal ends in the log.
        if (resp->rawData.Status == eTreasureGetStatus::eTREASURE_GET_SUCCESS) return onGetTreasure(*resp);
        Logger::Debug(kServerRespTag, "宝箱取得エラー");
      }
      return;
    // The type is logged as four hexadecimal digits: 26 appears as 001A.
    default: Logger::Warning(kServerRespTag, fmt::format("payload_type: （{:04X}）がわからない", payloadType));
  }
}

// The first good broadcast on a connection is the answer to its own join; each later one announces
// another user. Parse is used instead of Accept because a malformed join has to be reported.
void BattleServerResponse::HandleRoomIn(ePayLoadType type, std::string_view payload) {
  const auto resp = Parse<JoinRoomResponse>(payload);
  if (!resp) {
    // Dropping one's own join would leave the curtain up for ever.
    if (!m_isJoinedRoom) onError(eErrorCode::eSYSTEM_ERROR);
    return;
  }

  const RoomInResponse& room = resp->rawData;
  const bool isBroadcast = type == ePayLoadType::eBCAST_ROOM_IN;
  if (isBroadcast && !room.Common.Succeed) Logger::Warning("ルーム入室エラーなのにEBcastRoomInとして受信した");
  if (!Succeeded(room.Common)) return;
  // Asked before the type is judged, so that the maintenance window opens for a unicast record
  // too.
  const bool isMaintenance = MaintenanceCheck(room.Common);
  if (!isBroadcast) return Logger::Warning("ルーム入室が通常なのにEUcastRoomInとして受信した");
  if (isMaintenance) return;
  if (m_isJoinedRoom) return onOtherUserJoin(room);

  // A callback may add further ones.
  while (!m_onJoinRoom.empty()) {
    // Taken off the queue before it runs, so that a callback can add to the queue without
    // disturbing the one in progress.
    const OnJoinRoom next = std::move(m_onJoinRoom.front());
    m_onJoinRoom.pop_front();
    next(room);
  }
  // Set only after the loop. A message asked for by a callback therefore still queues behind the
  // older ones: with A and B waiting, a C added by A runs after B.
  m_isJoinedRoom = true;
}

void BattleServerResponse::HandleDisconnectNotification(std::string_view payload) {
  const auto resp = Parse<DisconnectNotifyResponse>(payload);
  if (!resp || !Succeeded(resp->rawData.Common)) return;
  // Listeners come first, because the window then closes the connections. It opens for every
  // successful notice, with no look at a maintenance flag.
  onDisconnectNotify(*resp);
  DisplayMaintenanceWindow();
}

}  // namespace fk
