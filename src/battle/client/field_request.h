/*
 * Pairs outgoing messages with queues that remember them until they are answered. Init supplies
 * the link, RequestJoinRoom enters the block's room, and the actions follow. BattleServerResponse
 * holds a reference to this object and settles the queues as records arrive.
 */
#pragma once

#include "battle/client/request_queue.h"

namespace fk {

// The sending half of a battle-server connection, for one block and one acting user. Every call sends at once, and
// nothing times out.
class FieldRequest {
 public:
  FieldRequest(std::string blockId, uint32_t userId) : m_blockId(std::move(blockId)), m_userId(userId) {}

  void Init(RecordLinkHandle connection, std::string address);

  void RequestJoinRoom();
  void RequestPlacement(uint32_t monsterId, CellId cellId, PlacementRequest::OnSuccess onSuccess,
                        PlacementRequest::OnFail onFail);
  void RequestComeHome(const std::string& blockId, uint32_t monsterId, ComeHomeRequest::OnFail onFail);
  void RequestMove(const MonsterInfo& mInfo, const std::vector<CellId>& posList, MoveRequest::OnFail onFail);
  void RequestNormalAttack(const FieldActor& attacker, uint32_t defId, NormalBattleRequest::OnFail onFail);
  void RequestCombinedBattle(const FieldActor& initMonster, const std::vector<EnclosedArea>& territories,
                             CombinedBattleRequest::OnFail onFail);
  void RequestUseItem(uint32_t monsterId, uint32_t itemId, uint32_t num, UseItemRequest::OnFail onFail);
  void RequestGetTreasure(CellId cellId);
  void RequestBlockClear();
  void RequestFieldResult(Action onFail = {});
  void FailAllRequests();

  // Public because others work on them: the response half settles them, and BattleServerMgr asks
  // them whether an answer is still due.
  ComeHomeRequestQueue comeHomeQueue;
  PlacementRequestQueue placementQueue;
  MoveRequestQueue moveQueue;
  NormalBattleRequestQueue normalBtlQueue;
  CombinedBattleRequestQueue combinedGroupBtlQueue;
  UseItemRequestQueue useItemQueue;
  FieldResultRequestQueue fieldResultQueue;

 private:
  template <class Request>
  void Send(RequestQueue<Request>& queue, Request request) {
    // Sent before it is queued, because queuing moves the request away.
    request.Send(m_connection);
    queue.Enqueue(std::move(request));
  }

  RecordLinkHandle m_connection = 0;
  std::string m_blockId;
  std::string m_address;
  // The player, or the computer-controlled user for whom the connection was opened.
  uint32_t m_userId;
};

}  // namespace fk
