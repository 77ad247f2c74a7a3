#pragma once

#include <functional>
#include <span>

#include "app/core/singleton.h"
#include "field/monsters/field_monster_view_pool.h"

namespace fk {

class CombinedBattle;

using FieldMonsterViewList = std::vector<Ref<FieldMonsterView>>;

// Owns the field's monster views, and applies the battle server's broadcasts to them.
class FieldMonsterViewPanel : public MonoSceneSingleton<FieldMonsterViewPanel> {
  FK_TYPE(FieldMonsterViewPanel);

 public:
  using Condition = std::function<bool(FieldMonsterView*)>;

  // The finger's route input, which all monsters share that no behaviour graph drives.
  void Init(IRouteInput* input) { userRouteInput = input; }

  FieldMonsterView* Spawn(const MonsterInfo& mInfo, FieldMonsterView::OnLoad onLoad = {});
  void Despawn(FieldMonsterView* view);
  // Tells nobody.
  void RemoveAllMonsters();

  void OnJoinRoom(const RoomInResponse& resp);
  void OnOtherUserLeave(const LeaveRoomResponse& resp);
  void OnMonsterPlacementBcast(const PlacementResponse& resp);
  void OnMonsterComeHomeBcast(FieldMonsterView* view);
  void OnMonsterMoveBcast(const MoveResponse& resp);
  void OnNormalBattleBcast(const NormalBattleResponse& resp);
  void OnCombinedBattleBcast(const CombinedBattleResponse& resp);
  void OnMonsterParamChanged(const MonsterParamResponse& resp);
  void OnUseItem(const UseItemResponse& resp);
  void OnMoved(const MonsterInfo& mInfo, ClientMoveInfo& moveInfo, bool isExistingAlly);

  // Asks for the monster that is selected in the box to be placed there.
  void PlaceMonsterOnField(Vec2 cellPos);
  void OnComeHome(FieldMonsterView* view);
  bool IsBlockFull() const;
  void RequestBlockClearIfWon() const;

  // Each gives the earliest spawned view that fits, or null.
  FieldMonsterView* FindView(const Condition& condition) const;
  FieldMonsterView* GetMonster(CellId cellId) const;
  FieldMonsterView* GetMonsterForId(uint32_t monsterId) const;
  FieldMonsterView* GetUserMonster(uint32_t userId, uint32_t monsterId) const;
  // Only the earliest spawned view of each cell is tested.
  FieldMonsterView* FindMonster(Vec2 cellPos, const Condition& condition) const;
  FieldMonsterView* FindMonster(std::span<const Vec2> cellList, const Condition& condition) const;
  bool IsActionLocked(uint32_t monsterId) const;
  static bool IsSelfMonster(const FieldMonsterView* view);
  bool EnemyExists() const;

  // For each step that a monster reaches; the flag says that an ally stands there already.
  Event<const MonsterInfo&, const ClientMoveInfo&, bool> onMoved;
  // When a new monster's model has loaded, and after a monster has left.
  Event<const FieldMonsterViewList&> onMonsterNumberChanged;

  // In the order of spawning.
  FieldMonsterViewList monsterViewList;
  std::vector<std::shared_ptr<CombinedBattle>> groupBattles;
  IRouteInput* userRouteInput = nullptr;
  // Whether this client drives the computer-controlled monsters.
  bool isNpcOwner = false;
  // Whether the field took input when the last drawing began.
  bool isInputAvail = false;

 private:
  void OnCreate() override;
  void Start() override;
  void ReturnMonsterToPool(FieldMonsterView* view);
  void ResetRouteEffectsOnMonster(FieldMonsterView* view) const;
  void SetNpcOwner(uint32_t roomOwner);
  // Gives each computer-controlled monster, whatever it is doing, the input that the ownership calls for.
  void ControlNpcs();

  TemplatePtr m_viewPrefab;
  TemplatePtr m_uiPrefab;
  Ref<Node> m_uiParent;
  std::optional<FieldMonsterViewPool> m_monsterViewPool;
};

}  // namespace fk
