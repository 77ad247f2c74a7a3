/*
 * Fills in each message from the session, the block and the acting user, and sends it over the
 * connection's link. Messages that go through Send are also kept in a queue for their answer;
 * joining, treasure and block completion are sent and not remembered.
 */
#include "battle/client/field_request.h"

#include "model/account/user_model.h"
#include "net/client/api_session.h"

namespace fk {

using ApiSession::SessionId;

// Must run before the first request, since the link handle is 0 until then.
void FieldRequest::Init(RecordLinkHandle connection, std::string address) {
  m_connection = connection;
  m_address = std::move(address);
}

void FieldRequest::RequestJoinRoom() {
  const std::string& areaId = UserModel::GetModel()->Self()->AreaId;
  // Not queued: BattleServerResponse recognises the answer as the first room entry on the
  // connection.
  JoinRoomRequest{{{SessionId(), m_userId, areaId, m_blockId, m_address}}}.Send(m_connection);
}

void FieldRequest::RequestPlacement(uint32_t monsterId, CellId cellId, PlacementRequest::OnSuccess onSuccess,
                                    PlacementRequest::OnFail onFail) {
  Send(placementQueue, {{{SessionId(), m_userId, m_blockId, monsterId, cellId}}, onSuccess, onFail});
}

void FieldRequest::RequestComeHome(const std::string& blockId, uint32_t monsterId, ComeHomeRequest::OnFail onFail) {
  // The block comes from the caller, who has looked up where the monster stands.
  Send(comeHomeQueue, {{{SessionId(), m_userId, blockId, monsterId}}, onFail});
}

void FieldRequest::RequestMove(const MonsterInfo& mInfo, const std::vector<CellId>& posList,
                               MoveRequest::OnFail onFail) {
  Send(moveQueue, {m_blockId, mInfo, posList, SessionId(), onFail});
}

void FieldRequest::RequestNormalAttack(const FieldActor& attacker, uint32_t defId, NormalBattleRequest::OnFail onFail) {
  // `attacker.info` must not be null. The message names the monster's owner, not this connection's
  // user.
  const MonsterInfo& info = *attacker.info;
  Send(normalBtlQueue, {{{SessionId(), info.Userid, m_blockId, info.Monsterid, defId, attacker.chainList}}, onFail});
}

void FieldRequest::RequestCombinedBattle(const FieldActor& initMonster, const std::vector<EnclosedArea>& territories,
                                         CombinedBattleRequest::OnFail onFail) {
  Send(combinedGroupBtlQueue, {m_blockId, initMonster, territories, SessionId(), onFail});
}

void FieldRequest::RequestUseItem(uint32_t monsterId, uint32_t itemId, uint32_t num, UseItemRequest::OnFail onFail) {
  Send(useItemQueue, {{{SessionId(), m_userId, m_blockId, monsterId, itemId, num}}, onFail});
}

void FieldRequest::RequestGetTreasure(CellId cellId) {
  GetTreasureRequest{{{SessionId(), m_blockId, cellId}}}.Send(m_connection);
}

void FieldRequest::RequestBlockClear() { BlockCompletedRequest{{{SessionId(), m_blockId}}}.Send(m_connection); }

void FieldRequest::RequestFieldResult(Action onFail) {
  Send(fieldResultQueue, {{{SessionId(), m_userId, m_blockId}}, onFail});
}

// Nothing times out, so this is what ends requests whose answers can no longer come. A new queue
// must be added here, or its callers would wait for ever.
void FieldRequest::FailAllRequests() {
  comeHomeQueue.ConnectionFail();
  placementQueue.ConnectionFail();
  moveQueue.ConnectionFail();
  normalBtlQueue.ConnectionFail();
  combinedGroupBtlQueue.ConnectionFail();
  useItemQueue.ConnectionFail();
  fieldResultQueue.ConnectionFail();
}

}  // namespace fk
