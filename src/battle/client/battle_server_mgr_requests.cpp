/*
 * Carries each action of the game to the battle server that must hear it. The message is a closure
 * over FieldRequest, so it can wait until its connection has joined a room. Placement, movement
 * and attacks go to the simulated room in the tutorial and otherwise need an open field, where a
 * computer-controlled user acts on a connection of its own. Coming home and using an item first
 * ask the web API where the monster stands, and may open a connection for that one message.
 * Callbacks that belong to a view are tied to its rental.
 */
#include "app/core/logger.h"
#include "battle/client/battle_server_mgr.h"
#include "battle/client/battle_server_state.h"
#include "engine/core/global.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model_info.h"
#include "net/client/api_caller.h"
#include "net/client/api_define.h"

namespace fk {
namespace {

using FieldMessage = std::function<void(FieldRequest&)>;
using MonsterLocation = ResponseBattleServerMonsterConnectionData;

BattleServerState& State() { return Global<BattleServerState>(); }

// A closed connection stays in State().field, so a null check alone would not tell whether
// anything can still be sent.
BattleServerConnection* OpenField() {
  return State().field && State().field->IsAlive() ? State().field.get() : nullptr;
}

// Also null in the tutorial while there is no field. Callers then go on to their OpenField check
// and stop there.
BattleServerConnection* TutorialField() { return State().isTutorial ? State().field.get() : nullptr; }

uint32_t OwnId() { return UserModel::GetModel()->Self()->Id; }

// A missing or empty id never matches, even if PlayingBlockId is empty itself.
bool IsPlayingBlock(const WireText& blockId) {
  return blockId && !blockId->empty() && blockId == UserModel::GetModel()->PlayingBlockId();
}

template <class OnFail>
OnFail WhileRented(const FieldActor& actor, OnFail onFail) {
  // A failure may arrive after the view has gone back to its pool, and must not reach whichever
  // monster uses it next.
  return Bind(actor.rental, std::move(onFail));
}

// The player's own entry may be closed or null. For another user, null means that no connection
// has been opened yet.
BattleServerConnection* GetControllerConnection(uint32_t userId) {
  if (userId == OwnId()) return State().field.get();
  const auto found = State().npcConnection.find(userId);
  return found == State().npcConnection.end() ? nullptr : found->second.get();
}

// Before the join the message is held as a join callback, and held messages go out in the order
// they were asked for. The callback is bound to the connection, because it captures a reference to
// it.
void SendWhenJoined(BattleServerConnection& connection, FieldMessage message) {
  if (connection.resp.isJoinedRoom()) return message(connection.req);
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses track of the copied std::function
  connection.resp.AddJoinCallback(Bind(connection, [&connection, message](const auto&) { message(connection.req); }));
}

// A computer-controlled user's first request opens its connection. Without an open field nothing is sent.
void RequestFieldMsgWithNpcSupport(uint32_t userId, FieldMessage message) {
  if (!OpenField()) return;
  // For the player this finds the field, which was just seen to be open, so only other users get
  // past this line.
  if (const auto connection = GetControllerConnection(userId)) return SendWhenJoined(*connection, std::move(message));
  const std::string blockId = UserModel::GetModel()->PlayingBlockId();
  // Stored before the join is answered, so that a second request of this user waits on the same
  // connection instead of opening another.
  const auto connection = State().npcConnection[userId] = std::make_shared<BattleServerConnection>(blockId, userId);
  SendWhenJoined(*connection, std::move(message));
  BattleServerState::LookUpAndJoin(*connection, blockId);
}

// Joins the monster's block for one request, and leaves when that is settled either way. The location names a block.
void SendMsg(const MonsterLocation& location, FieldMessage message) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the one caller has checked the block
  BattleServerConnection& connection = *State().msg.emplace_back(BattleServerState::NewConnection(*location.BlockId));
  // State().msg owns the connection. It holds pointers, so the reference above stays good when the
  // vector grows.
  SendWhenJoined(connection, std::move(message));
  connection.onRecordHandled += Bind(connection, [&connection] {
    // These are the two kinds of message that take this way. A new kind needs its queue here, or
    // the connection closes before the answer comes.
    const bool isWaiting = connection.req.comeHomeQueue.IsPending() || connection.req.useItemQueue.IsPending();
    // Both queues are still empty before the join, so without the join check an early record would
    // close the connection with its message unsent.
    if (connection.resp.isJoinedRoom() && !isWaiting) connection.Disconnect();
  });
  BattleServerState::ConnectAndJoin(connection, location.IpAddress, location.Port.value_or(0), "");
}

// Looks up the block first, then picks the connection: the open field for the block being played,
// a connection of its own for another one.
void RequestComeHomeInstance(uint32_t monsterId, ComeHomeRequest::OnFail onFail) {
  // A null request tells the callback that nothing was sent.
  if (Global<FieldHooks>().IsActionLocked(monsterId)) return onFail(nullptr);
  const auto send = [=](const MonsterLocation& location) {
    const std::string blockId = location.BlockId.value_or("");
    if (blockId.empty()) return;
    const auto comeHome = [=](FieldRequest& req) { req.RequestComeHome(blockId, monsterId, onFail); };
    if (!IsPlayingBlock(blockId)) return SendMsg(location, comeHome);
    if (OpenField()) return SendWhenJoined(*OpenField(), comeHome);
    onFail(nullptr);
    Logger::Warning("フィールドに接続していない!");
  };
  ApiCaller::BattleServerMonsterConnectionAsync(static_cast<int>(monsterId), Unowned(send));
}

}  // namespace

void BattleServerMgr::RequestPlacement(const MonsterModelInfo& monster, CellId cellId, bool isNpc,
                                       PlacementRequest::OnSuccess onSuccess, PlacementRequest::OnFail onFail) {
  // The simulated room takes the master id, since it places a kind of monster and not one the
  // player owns. `onFail` has no part there.
  if (isTutorial()) return RequestPlacementTutorial(monster.MasterId, cellId, isNpc, std::move(onSuccess));
  // `isNpc` counts in the tutorial only; a real placement goes out in the player's name. The id is
  // copied because the message may outlive `monster`.
  RequestFieldMsgWithNpcSupport(OwnId(), [=, monsterId = monster.Id](FieldRequest& req) {
    req.RequestPlacement(monsterId, cellId, onSuccess, onFail);
  });
}

void BattleServerMgr::RequestMove(const FieldActor& monster, const std::vector<CellId>& posList, bool isFirstAction,
                                  MoveRequest::OnFail onFail) {
  if (!monster.info) return;
  onFail = WhileRented(monster, onFail);
  if (const auto room = TutorialField())
    return State().tutorial.Move(*room, *monster.info, posList, isFirstAction, onFail);
  // Checked before the count below goes up; otherwise a move that is never sent would stay
  // unsettled.
  if (!OpenField()) return;
  const uint32_t monsterId = monster.info->Monsterid;
  const bool isNpc = monster.info->Userid != OwnId();
  if (isNpc) {
    // Counted at the request, not at the sending, so that IsMovePending holds while the user's
    // connection is still joining.
    ++State().npcMovesUnsettled[monsterId];
    // The wrapper is not tied to the rental, though the callback inside it is. A refusal thus
    // settles the count even when the view is gone.
    onFail = Unowned([monsterId, onFail](const MoveRequest* req, eMonsterMoveStatus status) {
      State().SettleNpcMove(monsterId);
      onFail(req, status);
    });
  }
  RequestFieldMsgWithNpcSupport(monster.info->Userid, [=](FieldRequest& req) {
    // The message may have waited for a join, and the view may have been given back since. The
    // move is then not sent, and its count is taken back here because no answer will come.
    if (monster.rental.Token().IsAlive()) {
      req.RequestMove(*monster.info, posList, onFail);
    } else if (isNpc) {
      State().SettleNpcMove(monsterId);
    }
  });
}

void BattleServerMgr::RequestNormalAttack(const FieldActor& attacker, uint32_t defId,
                                          NormalBattleRequest::OnFail onFail) {
  if (!attacker.info) return;
  onFail = WhileRented(attacker, onFail);
  if (const auto room = TutorialField()) return State().tutorial.Attack(*room, *attacker.info, defId, onFail);
  RequestFieldMsgWithNpcSupport(attacker.info->Userid, [=](FieldRequest& req) {
    // Checked again at the sending, which may come some time after the request.
    if (attacker.rental.Token().IsAlive()) req.RequestNormalAttack(attacker, defId, onFail);
  });
}

void BattleServerMgr::RequestCombinedBattle(const FieldActor& initMonster, const std::vector<EnclosedArea>& territories,
                                            CombinedBattleRequest::OnFail onFail) {
  if (!initMonster.info) return;
  if (const auto room = TutorialField()) return State().tutorial.Enclose(*room, initMonster, territories);
  // Goes straight to the field's connection, whoever owns the monster, and does not wait for a
  // join.
  if (OpenField()) OpenField()->req.RequestCombinedBattle(initMonster, territories, WhileRented(initMonster, onFail));
}

bool BattleServerMgr::IsMovePending(const MonsterInfo& monster) {
  // The queue on the user's own connection would not do here: its answer can come before the
  // field's broadcast that makes the monster walk.
  if (monster.Userid != OwnId()) return State().npcMovesUnsettled.contains(monster.Monsterid);
  const BattleServerConnection* connection = GetControllerConnection(monster.Userid);
  return connection && connection->req.moveQueue.IsPendingForMonster(monster.Monsterid);
}

// Has three ways: the open field for the block being played, a connection of its own for any other
// named block, and the web API for a monster that stands on none.
void BattleServerMgr::RequestUseItem(int monsterId, int itemId, int num, UseItemRequest::OnFail onFail) {
  const auto send = [=](const MonsterLocation& location) {
    const auto use = [=](FieldRequest& req) { req.RequestUseItem(monsterId, itemId, num, onFail); };
    if (OpenField() && IsPlayingBlock(location.BlockId)) return SendWhenJoined(*OpenField(), use);
    // Also taken for the block being played when the field is not open, where coming home would
    // fail instead.
    if (!location.BlockId.value_or("").empty()) return SendMsg(location, use);
    ItemModel::GetModel()->RequestUseItem(itemId, monsterId, num, {}, [](const ResponseDataBase* reply) {
      return reply && reply->StatusCode == ApiCode::USE_ITEM_ERROR;
    });
  };
  ApiCaller::BattleServerMonsterConnectionAsync(monsterId, Unowned(send));
}

void BattleServerMgr::RequestComeHome(const MonsterModelInfo& monster, ComeHomeRequest::OnFail onFail) {
  RequestComeHomeInstance(monster.Id, std::move(onFail));
}

void BattleServerMgr::RequestComeHome(const MonsterInfo& monster, ComeHomeRequest::OnFail onFail) {
  RequestComeHomeInstance(monster.Monsterid, std::move(onFail));
}

void BattleServerMgr::RequestPlacementTutorial(uint32_t monsterMstId, CellId cellId, bool isNpc,
                                               PlacementRequest::OnSuccess onSuccess) {
  if (const auto room = TutorialField())
    State().tutorial.Place(*room, monsterMstId, cellId, isNpc, std::move(onSuccess));
}

void BattleServerMgr::SetupExpectedMove(std::vector<CellId> movePath, const std::vector<CellId>& cellIdPath,
                                        Callback<void(uint32_t)> onFail) {
  State().tutorial.SetupExpectedMove(std::move(movePath), cellIdPath, std::move(onFail));
}

}  // namespace fk
