/*
 * Keeps the shared state of the battle links and the game's entry points to them. ConnectToField
 * makes a connection, looks up the block's server, configures the link and joins the room once the
 * keys are exchanged. Init must succeed before Update does anything, and Update must run regularly
 * to drive the link library. In the tutorial the room state is made locally and no link is opened.
 */
#include "battle/client/battle_server_mgr.h"

#include "app/core/settings.h"
#include "battle/client/battle_server_state.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "model/account/user_model.h"
#include "net/client/api_caller.h"
#include "net/client/server_timer.h"

namespace fk {
namespace {

constexpr uint32_t kConnectTimeoutMs = 5000;
// Retries after the first attempt, so a server that never answers is tried 4 times.
constexpr uint32_t kReconnectAttempts = 3;

BattleServerState& State() { return Global<BattleServerState>(); }

// Closes the field and the NPC links whatever the tutorial flag says. The NPC map is detached
// first, so the loop does not depend on the shared map staying unchanged. The field pointer stays
// set.
void DisconnectFieldReal() {
  for (const auto& [userId, connection] : std::exchange(State().npcConnection, {})) connection->Disconnect();
  if (const auto field = State().field) field->Disconnect();
  State().npcMovesUnsettled.clear();
}

}  // namespace

// Counts down one pending move of a monster. A count of 2 drops to 1 and stays; the next call
// erases the entry, so a monster listed here still has moves to settle. Unknown monsters are
// ignored.
void BattleServerState::SettleNpcMove(uint32_t monsterId) {
  const auto found = npcMovesUnsettled.find(monsterId);
  if (found != npcMovesUnsettled.end() && --found->second <= 0) npcMovesUnsettled.erase(found);
}

BattleServerConnectionPtr BattleServerState::NewConnection(const std::string& blockId) {
  return std::make_shared<BattleServerConnection>(blockId, UserModel::GetModel()->Self()->Id);
}

void BattleServerState::ConnectAndJoin(BattleServerConnection& connection, const WireText& ip, int port,
                                       const WireText& address, Action beforeJoin) {
  connection.Configure(ip.value_or(""), port, kConnectTimeoutMs, address.value_or(""), kReconnectAttempts);
  // The connection is captured by reference, so the callback has to be bound to its lifetime.
  connection.Connect(Bind(connection, [&connection, beforeJoin] {
    // Runs after the keys are exchanged but before the join request goes out, so its clearing
    // cannot remove what the join brings.
    beforeJoin();
    connection.req.RequestJoinRoom();
  }));
}

void BattleServerState::LookUpAndJoin(BattleServerConnection& connection, const std::string& blockId,
                                      Action beforeJoin) {
  // The field's scene can be left without disconnecting, which shows only in the block that is being played.
  const auto connect = [&connection, beforeJoin, playing = UserModel::GetModel()->PlayingBlockId()](
                           const ResponseBattleServerBlockConnectionData& server) {
    // The block was noted when the lookup began. If the player has since moved to another, the
    // late reply closes this connection instead of joining the old room.
    if (playing != UserModel::GetModel()->PlayingBlockId()) return connection.Disconnect();
    ConnectAndJoin(connection, server.IpAddress, server.Port, server.Address, beforeJoin);
  };
  ApiCaller::BattleServerBlockConnectionAsync(blockId, Bind(connection, connect));
}

void BattleServerMgr::Init(const Callback<void(const std::string&)>& onError) {
  // By game time, so that a driven run asks at the same moments of its game however fast the machine is.
  State().isInit = reclink_initialize({.caFile = Global<Settings>().caFile, .seconds = [] { return Time::Real(); }});
  if (!State().isInit) onError("対戦サーバーはメモリが足りない");
  reclink_set_output_log_level(RecordLinkLogLevel::ERR);
  Global<Clock>().AddHold(&reclink_answers_owed, &reclink_await_answer);
}

void BattleServerMgr::Update() {
  if (!State().isInit) return;
  reclink_update();
  // Dead connections are dropped after the library's update, outside its callbacks.
  std::erase_if(State().msg, [](const auto& connection) { return !connection->IsAlive(); });
}

void BattleServerMgr::Shutdown() {
  // Links must be closed while the library is still running, so this comes before
  // reclink_finalize.
  DisconnectAll();
  reclink_finalize();
  State().isInit = false;
}

void BattleServerMgr::ConnectToField(const std::string& blockId, BattleServerResponse::OnJoinRoom onJoinRoom) {
  // A visit that ended without disconnecting must not stay in its room, nor drive this block's monsters from there.
  if (State().field && State().field->IsAlive()) DisconnectFieldReal();
  // The local pointer keeps the connection alive through this method even if a callback replaces
  // the shared one.
  const auto field = State().field = BattleServerState::NewConnection(blockId);
  // Repeated here because the clearing in DisconnectFieldReal is skipped when the old field was
  // already dead.
  State().npcMovesUnsettled.clear();
  // Calls back at once, before this method returns; the connection made above is never opened.
  if (State().isTutorial) return onJoinRoom(TutorialRoom::RandomState());

  // Each move response settles one pending move of its monster.
  field->resp.onMove += Bind(*field, [](const MoveResponse& move) { State().SettleNpcMove(move.rawData.Monsterid); });

  field->resp.AddJoinCallback([](const RoomInResponse&) { State().onFieldConnection(); });
  field->resp.AddJoinCallback(std::move(onJoinRoom));
  BattleServerState::LookUpAndJoin(*field, blockId, [] { Global<FieldHooks>().RemoveAllTerritories(); });
}

void BattleServerMgr::DisconnectField() {
  Global<FieldHooks>().RemoveAllMonsters();
  // The tutorial has monsters to remove but no field link of its own to close.
  if (!State().isTutorial) DisconnectFieldReal();
}

void BattleServerMgr::DisconnectAll() {
  DisconnectField();
  for (const auto& connection : std::exchange(State().msg, {})) connection->Disconnect();
}

// Disconnecting does not reset the pointer, so a result that is not null may be a closed
// connection.
BattleServerConnection* BattleServerMgr::field() { return State().field.get(); }

Event<>& BattleServerMgr::onFieldConnection() { return State().onFieldConnection; }

uint32_t BattleServerMgr::Now() {
  if (State().isTutorial) return ServerTimer::Now();
  // Adds the whole seconds since the last sync: synced at 1000 when the clock read 50.0, it gives
  // 1003 at 53.7.
  return State().prevSyncServerUnixTime + static_cast<uint32_t>(Time::Real() - State().prevSyncTime);
}

void BattleServerMgr::UpdateServerTime(const CommonResponse& common) {
  // The server's time and the local clock reading form a pair; Now is wrong if one is updated
  // without the other.
  State().prevSyncServerUnixTime = common.Now;
  State().prevSyncTime = Time::Real();
}

bool BattleServerMgr::isTutorial() { return State().isTutorial; }

// Changes only the flag. ConnectToField, DisconnectField and Now read it on each call, so links
// already open are not touched here.
void BattleServerMgr::SetIsTutorial(bool isTutorial) { State().isTutorial = isTutorial; }

}  // namespace fk
