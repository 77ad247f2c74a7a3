#pragma once

#include <map>

#include "battle/client/tutorial_room.h"
#include "net/records/records.h"

namespace fk {

using BattleServerConnectionPtr = std::shared_ptr<BattleServerConnection>;

// What BattleServerMgr keeps, shared by its two source files.
struct BattleServerState {
  // In the player's own name, and not connected yet.
  static BattleServerConnectionPtr NewConnection(const std::string& blockId);
  // Connects, and asks to join once the keys are exchanged and the action has run.
  static void ConnectAndJoin(BattleServerConnection& connection, const WireText& ip, int port, const WireText& address,
                             Action beforeJoin = {});
  // The same, after asking the web API where the block's server is.
  static void LookUpAndJoin(BattleServerConnection& connection, const std::string& blockId, Action beforeJoin = {});

  bool isInit = false;
  bool isTutorial = false;
  TutorialRoom tutorial;
  Event<> onFieldConnection;

  BattleServerConnectionPtr field;
  std::map<uint32_t, BattleServerConnectionPtr> npcConnection;
  // By monster, the moves of computer-controlled users that were asked for and have not been settled yet. Such a move
  // is answered on its user's connection but walked when the field's connection brings its broadcast, and the two need
  // not come in the same frame; a refusal comes only as the answer. Either settles the move.
  std::map<uint32_t, int> npcMovesUnsettled;
  void SettleNpcMove(uint32_t monsterId);
  // Each carries one come-home or item to another block.
  std::vector<BattleServerConnectionPtr> msg;

  uint32_t prevSyncServerUnixTime = 0;
  double prevSyncTime = 0;
};

}  // namespace fk
