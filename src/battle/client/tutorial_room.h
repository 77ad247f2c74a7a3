#pragma once

#include "battle/client/battle_server_connection.h"

namespace fk {

// Stands in for a battle server during the field tutorial. It builds the broadcasts that a room would send, with fixed
// damages, and raises them a moment later on a connection that is never opened, so that the field runs as it always
// does.
class TutorialRoom {
 public:
  static RoomInResponse RandomState();

  void SetupExpectedMove(std::vector<CellId> movePath, const std::vector<CellId>& cellIdPath,
                         Callback<void(uint32_t monsterId)> onFail);

  void Place(BattleServerConnection& field, uint32_t monsterMstId, CellId cellId, bool isNpc,
             PlacementRequest::OnSuccess onSuccess);
  void Move(BattleServerConnection& field, const MonsterInfo& monster, const std::vector<CellId>& posList,
            bool isFirstAction, MoveRequest::OnFail onFail);
  void Attack(BattleServerConnection& field, const MonsterInfo& attacker, uint32_t defId,
              NormalBattleRequest::OnFail onFail);
  void Enclose(BattleServerConnection& field, const FieldActor& initMonster,
               const std::vector<EnclosedArea>& territories);

 private:
  MonsterInfo CreateDefaultMonster(uint32_t monsterMstId, CellId cellId, bool isNpc);

  // Counts down, far from any id that a server gives.
  uint32_t m_uniqueLocalMonsterId = UINT32_MAX;
  std::optional<std::vector<CellId>> m_expectedMovePosList;
  Callback<void(uint32_t monsterId)> m_onExpectedMoveFail;
};

}  // namespace fk
