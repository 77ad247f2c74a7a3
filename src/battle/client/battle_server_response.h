#pragma once

#include <deque>
#include <functional>

#include "battle/client/field_request.h"
#include "engine/core/event.h"

namespace fk {

// The receiving half of a battle-server connection: checks each record, settles the request that it answers, and then
// raises its event. An action's event is raised for a success only, whoever's action it was.
class BattleServerResponse {
 public:
  using OnJoinRoom = Callback<void(const RoomInResponse&)>;

  explicit BattleServerResponse(FieldRequest& req) : m_req(req) {}

  // They run once, in order, when the room's state first arrives.
  void AddJoinCallback(OnJoinRoom callback) { m_onJoinRoom.push_back(std::move(callback)); }
  bool isJoinedRoom() const { return m_isJoinedRoom; }

  void OnReadRecord(uint16_t payloadType, std::string_view payload);

  Event<const RoomInResponse&> onOtherUserJoin;
  Event<const LeaveRoomResponse&> onOtherUserLeave;
  Event<const PlacementResponse&> onPlacement;
  Event<const ComeHomeResponse&> onComeHome;
  Event<const MoveResponse&> onMove;
  Event<const NormalBattleResponse&> onNormalBattle;
  Event<const CombinedBattleResponse&> onCombinedBattle;
  Event<const UseItemResponse&> onUseItem;
  Event<const GetTreasureResponse&> onGetTreasure;
  Event<const SpawnTreasureResponse&> onSpawnTreasure;
  Event<const BlockCompletedResponse&> onBlockComplete;
  Event<const MonsterParamResponse&> onMonsterParamChange;
  Event<const FieldResultResponse&> onFieldResult;
  Event<const DisconnectNotifyResponse&> onDisconnectNotify;
  // A reply that did not succeed.
  Event<eErrorCode> onError;

 private:
  template <class Response>
  std::optional<Response> Accept(std::string_view payload, const std::function<void(const Response&)>& onDropped = {});
  template <class Request, class Response>
  std::optional<Response> Settle(std::string_view payload, RequestQueue<Request>& queue,
                                 const Event<const Response&>& event);
  bool Succeeded(const CommonResponse& common);
  void HandleRoomIn(ePayLoadType type, std::string_view payload);
  void HandleDisconnectNotification(std::string_view payload);

  FieldRequest& m_req;
  std::deque<OnJoinRoom> m_onJoinRoom;
  bool m_isJoinedRoom = false;
};

}  // namespace fk
