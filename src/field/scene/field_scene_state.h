#pragma once

#include "battle/protocol/responses.h"
#include "engine/platform/platform.h"
#include "field/scene/field_scene_base_state.h"

namespace fk {

// A visit of a real block: it joins the block's room, and hands what the battle server says to the panels and models.
class FieldSceneState : public FieldSceneBaseState {
 public:
  void OnExit() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  void SetTutorialStates() override;
  std::vector<Routine> GetInitSequence() override;
  void RegisterCallbacks(bool isEnabled) override;

  Routine ConnectAndJoinRoom();
  Routine PlayBlockStartEffect();
  void Connect();
  void OnJoinRoom(const RoomInResponse& room);
  void OnNetworkChange(NetworkReachability status);

  // Binds, or unbinds, the handlers of what the field's connection hears.
  void RegisterBattleServerCallbacks(bool isEnabled);
  void OnMonsterComeHomeBcast(const ComeHomeResponse& resp);
  void OnMonsterPlacementBcast(const PlacementResponse& resp);
  void OnMonsterMoveBcast(const MoveResponse& resp);
  void OnNormalBattleBcast(const NormalBattleResponse& resp);
  void OnCombinedBattleBcast(const CombinedBattleResponse& resp);
  void OnBlockComplete(const BlockCompletedResponse& resp);

  enum class Join { NotAsked, Asked, Answered };
  Join m_join = Join::NotAsked;
};

}  // namespace fk
