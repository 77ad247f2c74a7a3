#pragma once

#include "battle/client/battle_server_connection.h"

namespace fk {

class MonsterModelInfo;

// The way to the battle servers: opens and closes the field's connections, keeps their clock, and sends each request on
// the connection of the user who acts, or to the simulated room while the tutorial runs.
class BattleServerMgr {
 public:
  BattleServerMgr() = delete;

  static void Init(const Callback<void(const std::string&)>& onError);
  // Once a frame; every reply and every event of a connection arrives inside it.
  static void Update();
  static void Shutdown();

  // The callback runs once, with the room's state; in the tutorial before this returns.
  static void ConnectToField(const std::string& blockId, BattleServerResponse::OnJoinRoom onJoinRoom);
  static void DisconnectField();
  // The field's connections and every message connection, for a battle server that is going away.
  static void DisconnectAll();
  // The latest field connection, even if it has been closed; null before the first. Do not keep it.
  static BattleServerConnection* field();
  // Raised when a real room has been joined, before the join callback.
  static Event<>& onFieldConnection();

  // The battle server's Unix time.
  static uint32_t Now();
  static void UpdateServerTime(const CommonResponse& common);

  static void RequestPlacement(const MonsterModelInfo& monster, CellId cellId, bool isNpc,
                               PlacementRequest::OnSuccess onSuccess, PlacementRequest::OnFail onFail = {});
  // `posList` is a compressed route.
  static void RequestMove(const FieldActor& monster, const std::vector<CellId>& posList, bool isFirstAction,
                          MoveRequest::OnFail onFail);
  static void RequestNormalAttack(const FieldActor& attacker, uint32_t defId, NormalBattleRequest::OnFail onFail);
  static void RequestCombinedBattle(const FieldActor& initMonster, const std::vector<EnclosedArea>& territories,
                                    CombinedBattleRequest::OnFail onFail);
  // Whether a move of this monster has been asked for and has been neither refused nor broadcast on the field's
  // connection yet.
  static bool IsMovePending(const MonsterInfo& monster);

  // These reach the monster on whichever block it stands, from any scene.
  static void RequestUseItem(int monsterId, int itemId, int num, UseItemRequest::OnFail onFail = {});
  static void RequestComeHome(const MonsterModelInfo& monster, ComeHomeRequest::OnFail onFail = {});
  static void RequestComeHome(const MonsterInfo& monster, ComeHomeRequest::OnFail onFail = {});

  static bool isTutorial();
  static void SetIsTutorial(bool isTutorial);
  static void RequestPlacementTutorial(uint32_t monsterMstId, CellId cellId, bool isNpc,
                                       PlacementRequest::OnSuccess onSuccess);
  // Shows `cellIdPath` as a guide. If the next route's first move is not `movePath`, it is not made and `onFail` runs.
  static void SetupExpectedMove(std::vector<CellId> movePath, const std::vector<CellId>& cellIdPath,
                                Callback<void(uint32_t monsterId)> onFail);
};

}  // namespace fk
