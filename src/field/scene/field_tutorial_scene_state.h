#pragma once

#include <span>

#include "battle/protocol/responses.h"
#include "field/scene/field_scene_base_state.h"

namespace fk {

// The field's four lessons, on a simulated room. One visit gives the player's next lesson and all that follow it.
class FieldTutorialSceneState : public FieldSceneBaseState {
 public:
  void OnEnter() override;
  void OnExit() override;
  Routine OnUpdate() override;

 private:
  std::vector<Routine> GetInitSequence() override;
  Routine SimulateJoiningRoom();
  // Binds, or unbinds, the handlers of what the simulated room says.
  void RegisterBattleServerCallbacks(bool isEnabled);
  void OnPlacement(const PlacementResponse& resp);
  void OnMove(const MoveResponse& resp);
  void OnNormalBattle(const NormalBattleResponse& resp);
  void OnCombinedBattle(const CombinedBattleResponse& resp);

  void SetTutorialStates() override;
  // Places the monsters as the earlier lessons left them.
  void RestoreBoard();
  void AddLesson();
  void UserPlaceBoxMonsterToField(int iconIndex, CellId cellId);
  // Takes a compressed route.
  void MoveMonster(std::span<const CellId> movePath);
};

}  // namespace fk
