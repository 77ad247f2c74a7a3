#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/core/define.h"
#include "app/state/fsm.h"
#include "battle/client/field_hooks.h"
#include "battle/protocol/responses.h"
#include "engine/render/drawable.h"
#include "field/monsters/compressed_route.h"
#include "field/monsters/field_monster_rig_model.h"
#include "field/monsters/field_monster_ui.h"
#include "net/client/api_define.h"

namespace fk {

class EmptyCellInput;
class FieldMonsterViewPanel;
class GenericEffect;
class IRouteInput;
class MonsterComeHomeState;
class MonsterDeathState;
class MonsterGroupBattleState;
class MonsterIdleState;
class MonsterSpawnState;
class MonsterVersusState;
class MonsterWalkingState;
class Route;
class SkillViewBase;
class VersusBattle;
class VersusMainBattleMonster;
struct MoveRequest;

FK_ENUM(MonsterStateDefine, MonsterInactiveState, MonsterSpawnState, MonsterIdleState, MonsterComeHomeState,
        MonsterDeathState, MonsterWalkingState, MonsterVersusState, MonsterGroupBattleState);

// An ally that a walk has passed over.
struct ChainInfo {
  uint32_t monsterId = 0;
};

// One monster on the field: shows its record, turns its route into requests, and takes part in the playback of what
// the battle server decided. Views are pooled, so a Ref may come to show another monster; see RentedView.
class FieldMonsterView : public Component, public PointerHandler {
  FK_TYPE(FieldMonsterView);

 public:
  using OnLoad = Callback<void(FieldMonsterView*)>;

  FieldMonsterView();
  ~FieldMonsterView() override;

  // Once, by the pool.
  void CreateInstance(FieldMonsterViewPanel* panel, FieldMonsterUI* monsterUi);
  // The view stays inactive until its model has arrived.
  void Init(const MonsterInfo& monster, OnLoad onLoad = {});
  void InitInputController(bool isNpc);
  // For the pool: forgets the monster, and drops whatever was still to happen to it.
  void Park();
  // Ends when the view goes back to its pool: the owner of anything that is meant for this monster.
  const Lifetime& Rental() const { return m_rental; }

  Vec2 Position() const { return GetNode()->Position(); }
  void ResetPosition();

  bool IsValid() const { return info != nullptr; }
  bool IsSelf() const;
  // Whether this client makes its moves.
  bool IsOwner() const;
  bool IsAlly() const;
  bool IsDead_Info() const { return !info || info->Hp == 0; }
  bool IsDead_State() const;
  bool IsComeHome_State() const;
  bool WillLeaveField_State() const;
  bool IsInteractable() const;
  bool IsActionLocked() const { return actionTimer && actionTimer->IsLocked(); }
  bool CanDrawRoute() const;
  bool IsIdle() const;
  Define::Sound attackSnd() const;

  // A monster that is leaving the field cannot be called back from it.
  void ChangeState(MonsterStateDefine state);
  // Goes idle, unless it is walking: a walk that cuts a battle short wins over that battle's end.
  void Rest();
  void BeginActionLock() { actionTimer->Start(); }
  void BeginActionLockIfMoved();

  // Routes and moves.
  void OnDrawRouteStart();
  void OnDrawRouteFinish();
  void WalkFirstStep(bool isFirstAction);
  CompressedRoute GetCompressedRoute(int fromIndex, int toIndex) const;
  // For the step after this one.
  CompressedRoute GetCompressedRoute(const ClientMoveInfo& moveInfo) const;
  FieldMonsterView* GetMonsterInFront(const ClientMoveInfo& moveInfo) const;
  void RequestMove(const CompressedRoute& move, bool isFirstAction);
  // Asks for the combined battle of the route's territories, if it begins on that cell.
  bool TryCombinedBattle(CellId cell);
  // Resets the route and removes the territories that no battle has taken up.
  void DropRoute();
  // The same, with the lock that a monster earns by having moved.
  void EndRoute();
  void OnMoveBcast(const MoveResponse& resp);
  void OnMoved(ClientMoveInfo& moveInfo);

  // Battles.
  void OnNormalBattleAttack(const std::shared_ptr<VersusBattle>& battle);
  void PrepareForNormalBattle(const std::shared_ptr<VersusBattle>& battle);
  void GroupBattleAttack(Vec2 lookPosition, Action onHit, Action onCancel);
  void CancelExistingAction();
  // On the view that deals the damage.
  void Damage(const VersusMainBattleMonster& defender, uint32_t dmg);
  void GetKilled(FieldMonsterView* killer, Action onDone = {});
  // Whether its skill is shown at that moment of a normal battle.
  bool HasSkillAt(Define::SkillTiming timing) const;
  void DisplaySkillActivatedEffect(Action onDone = {});
  void DisplayLevelUpEffect();
  void PlayGetCoinEffect(Vec2 spawnPosition);
  void OnLongPressMonster();

  // Null while the view is in the pool.
  std::shared_ptr<MonsterInfo> info;
  ApiDefine::Attribute attribute{};
  Ref<FieldMonsterRigModel> rigModel;
  Ref<FieldMonsterUI> ui;
  // Null for an unknown skill.
  std::unique_ptr<const SkillViewBase> skillView;
  std::shared_ptr<ActionTimer> actionTimer;
  std::vector<ChainInfo> chainList;
  std::unique_ptr<Route> route;
  IRouteInput* routeInput = nullptr;
  bool isModelLoaded = false;

  MonsterSpawnState* spawnState = nullptr;
  MonsterIdleState* idleState = nullptr;
  MonsterComeHomeState* comeHomeState = nullptr;
  MonsterDeathState* deathState = nullptr;
  MonsterWalkingState* walkingState = nullptr;
  MonsterVersusState* versusState = nullptr;
  MonsterGroupBattleState* groupBtlState = nullptr;

 private:
  void Update() override;
  void LateUpdate() override;
  // What was meant for its monster ends with the view, though its memory lasts until the end of the frame.
  void OnDestroy() override { m_rental.End(); }
  void UpdateActionLock();
  void InitSkillViews();
  void OnModelLoaded();
  void DestroySelfFrame();
  void NameAfter(CellId cell);

  // The monster covers its cell, so it passes the finger on to the cells' input.
  void OnPress(bool isPressed) override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

  FieldActor AsActor() const;
  void StartMove(CompressedRoute move, bool isFirstAction);
  Routine WaitForDieingMonsterSeq(CompressedRoute move, bool isFirstAction);
  void RequestNextMove(CellId from, CellId ally);
  void OnMoveRequestFailed(const MoveRequest* req, eMonsterMoveStatus status);
  void AddToChain(CellId cell);
  void TryAttackMonster(CellId defenderCell, Action onFail);

  Ref<FieldMonsterViewPanel> mViewPanel;
  Ref<Panel> m_drawOrder;
  Ref<EmptyCellInput> m_cellInput;
  FSM<FieldMonsterView, MonsterStateDefine> fsm{this};
  std::unique_ptr<IRouteInput> m_npcInput;
  Ref<GenericEffect> selfFrameEff;
  Lifetime m_rental;
};

// A view for as long as it shows the monster that it showed when this was made; null afterwards.
class RentedView {
 public:
  RentedView() = default;
  RentedView(FieldMonsterView* view) : m_view(view), m_rental(view ? view->Rental().Token() : LifeToken()) {}

  FieldMonsterView* Get() const { return m_rental.IsAlive() ? m_view.Get() : nullptr; }
  operator FieldMonsterView*() const { return Get(); }
  FieldMonsterView* operator->() const { return &*Ref<FieldMonsterView>(Get()); }

 private:
  Ref<FieldMonsterView> m_view;
  LifeToken m_rental;
};

}  // namespace fk
