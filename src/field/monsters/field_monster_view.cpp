// A monster view's set-up, its state and the questions that it answers.
#include "field/monsters/field_monster_view.h"

#include "app/bundles/asset_bundle_manager.h"
#include "battle/client/battle_server_mgr.h"
#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/board/empty_cell_input.h"
#include "field/board/user_route_effects.h"
#include "field/monsters/battles/skill_views.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/npc/npc_route_input.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/scene/field_window_hooks.h"
#include "model/account/user_model.h"
#include "model/master/monster_master_model.h"

namespace fk {

FK_COMPONENT(FieldMonsterView, Component) {
  FK_FIELDS(rigModel, m_drawOrder);
  FK_HANDLERS(OnLongPressMonster);
}

FieldMonsterView::FieldMonsterView() = default;
FieldMonsterView::~FieldMonsterView() = default;

// Must run before Init and Update, which use the panel, the UI and the state pointers without
// checking them. The states are fetched once here and kept for every monster that the view shows
// later.
void FieldMonsterView::CreateInstance(FieldMonsterViewPanel* panel, FieldMonsterUI* monsterUi) {
  mViewPanel = panel;
  ui = monsterUi;
  ui->AnchorToMonsterModel(this);
  rigModel->InitTransform(GetNode());
  m_cellInput = Global<World>().Find<EmptyCellInput>();
  GetNode()->Get<BoxCollider>()->SetSize(Vec2(static_cast<float>(CellViewPanel::instance()->cellSize())));

  spawnState = fsm.GetState<MonsterSpawnState>(MonsterStateDefine::MonsterSpawnState);
  idleState = fsm.GetState<MonsterIdleState>(MonsterStateDefine::MonsterIdleState);
  comeHomeState = fsm.GetState<MonsterComeHomeState>(MonsterStateDefine::MonsterComeHomeState);
  deathState = fsm.GetState<MonsterDeathState>(MonsterStateDefine::MonsterDeathState);
  walkingState = fsm.GetState<MonsterWalkingState>(MonsterStateDefine::MonsterWalkingState);
  versusState = fsm.GetState<MonsterVersusState>(MonsterStateDefine::MonsterVersusState);
  groupBtlState = fsm.GetState<MonsterGroupBattleState>(MonsterStateDefine::MonsterGroupBattleState);
}

// The record comes first, because position, timer, name, skill and input are all read from it.
// Everything except the model is ready before the load is started, since the callback can run at
// once, as it does for an unknown species.
void FieldMonsterView::Init(const MonsterInfo& monster, OnLoad onLoad) {
  // The view gets its own copy, so a battle result written into it does not change the caller's
  // record.
  info = std::make_shared<MonsterInfo>(monster);
  ResetPosition();
  actionTimer = ActionTimerMgr::GetTimer(info->Monsterid);
  ui->Init(actionTimer);
  ui->UpdateHP();
  chainList.clear();
  NameAfter(info->Cellid);
  InitSkillViews();
  const auto species = MonsterMasterModel::GetModel()->GetData(static_cast<int>(info->Mstmonstersid));
  attribute = species ? species->Attribute : ApiDefine::Attribute();
  ChangeState(MonsterStateDefine::MonsterSpawnState);
  // Only a black monster gets NPC input, and only while the panel says that the NPCs are owned
  // here.
  InitInputController(mViewPanel->isNpcOwner && info->Influence == eInfluenceType::eBLACK);

  // Bound to m_rental, which Park renews, so that a model arriving late is not put on a view that
  // has been given up.
  const Callback<void(SkeletonDataPtr)> show = Bind(m_rental, [this, onLoad](SkeletonDataPtr model) {
    rigModel->Init(std::move(model));
    OnModelLoaded();
    onLoad(this);
  });
  // A monster without a model still has its HP bar, and takes part in everything.
  if (!species) return show(nullptr);
  AssetBundleManager::LoadAsset<SkeletonData>(species->ModelName + "_256", species->ModelName + "_SkeletonData", show);
}

void FieldMonsterView::InitSkillViews() {
  const auto skill = SkillMasterModel::GetModel()->GetData(static_cast<int>(info->Skillid));
  // Null both for a skill without master data and for one without a view, so users of skillView
  // must check it.
  skillView = skill ? SkillViewBase::GenerateSkillView(skill->Id) : nullptr;
}

void FieldMonsterView::InitInputController(bool isNpc) {
  if (m_npcInput) m_npcInput->Disable();
  m_npcInput.reset();
  // A new route for each monster, so that nothing drawn for the last one remains. routeInput does
  // not own what it points to; both branches set it again, as the old NPC input is destroyed
  // above.
  route = std::make_unique<Route>(this);
  if (isNpc) {
    m_npcInput = std::make_unique<NpcRouteInput>(this);
    routeInput = m_npcInput.get();
    route->SetEffectController(std::make_unique<NpcRouteEffects>());
  } else {
    routeInput = mViewPanel->userRouteInput;
    route->SetEffectController(std::make_unique<UserRouteEffects>(*route));
  }
}

void FieldMonsterView::OnModelLoaded() {
  GetNode()->SetActive(true);
  ui->UpdateSpriteNames(info->Influence);
  // The monster may have died while its model was loading, and then its bar stays hidden.
  ui->GetNode()->SetActive(!IsDead_State());
  rigModel->PlayIdleAnim();
  if (IsSelf()) {
    selfFrameEff = EffectMgr::instance()->PlayPrefab(Define::Effect::Prefab::MONSTER_MARKER, Position(),
                                                     EffectMgr::kUntilReturned);
  }
  isModelLoaded = true;
}

// Takes the view out of use until the next Init. Whatever could still act for the old monster is
// ended or cleared, including the callbacks of the group battle and death states, which would
// otherwise fire for the next one.
void FieldMonsterView::Park() {
  m_rental.Renew();
  info.reset();
  isModelLoaded = false;
  GetNode()->SetActive(false);
  ui->GetNode()->SetActive(false);
  DestroySelfFrame();
  rigModel->Stop();
  actionTimer->Reset();
  walkingState->Reset();
  versusState->Reset();
  groupBtlState->onCancel = nullptr;
  deathState->onFinish = nullptr;
  // Goes to the state machine directly, so that the conditions in ChangeState cannot refuse it.
  fsm.ChangeState(MonsterStateDefine::MonsterInactiveState);
}

void FieldMonsterView::DestroySelfFrame() {
  if (selfFrameEff) EffectMgr::instance()->Return(Define::Effect::Prefab::MONSTER_MARKER, selfFrameEff);
  // Cleared so that a second call does not return the same effect again.
  selfFrameEff = nullptr;
}

void FieldMonsterView::NameAfter(CellId cell) {
  // Column first, then row: with 10 columns, cell 23 would be named 3_2.
  GetNode()->SetName(fmt::format("MonsterView_{}_{}", cell % kBlockColumns, cell / kBlockColumns));
}

void FieldMonsterView::ResetPosition() {
  if (info) GetNode()->SetPosition(CellViewPanel::instance()->GetScreenPos(info->Cellid));
}

void FieldMonsterView::Update() {
  fsm.UpdateState();
  UpdateActionLock();
}

void FieldMonsterView::UpdateActionLock() {
  // The lock runs down only while the monster rests and has no route. Attacking holds it up, but
  // being attacked does not.
  const bool isBusy = walkingState->isActive() || versusState->IsAttacker(this) || groupBtlState->isActive();
  if (IsActionLocked() && !isBusy && route->cells().empty()) actionTimer->Update(Time::Delta());
}

void FieldMonsterView::LateUpdate() {
  m_drawOrder->SetSortingOrder(DrawOrderAt(Position()));
  if (selfFrameEff) selfFrameEff->SetPosition(GetNode()->WorldPosition(), false);
}

// A monster that is dying or going home cannot be called back: any request except the one for the
// inactive state is dropped without a word. Callers that depend on the change must check the state
// afterwards.
void FieldMonsterView::ChangeState(MonsterStateDefine state) {
  const bool isLeaving = IsDead_State() || IsComeHome_State();
  if (IsValid() && (!isLeaving || state == MonsterStateDefine::MonsterInactiveState)) fsm.ChangeState(state);
}

void FieldMonsterView::Rest() {
  // A walking monster is left alone, so that the end of some other action does not break off its
  // walk.
  if (!walkingState->isActive()) ChangeState(MonsterStateDefine::MonsterIdleState);
}

bool FieldMonsterView::IsSelf() const { return FieldMonsterViewPanel::IsSelfMonster(this); }

// The panel is asked again here, because the ownership of NPCs may have changed since Init chose
// the input.
bool FieldMonsterView::IsOwner() const { return IsSelf() || (m_npcInput && mViewPanel->isNpcOwner); }

bool FieldMonsterView::IsAlly() const {
  return info && static_cast<int>(info->Influence) == UserModel::GetModel()->Self()->InfluenceId;
}

bool FieldMonsterView::IsDead_State() const { return deathState->isActive(); }

bool FieldMonsterView::IsComeHome_State() const { return comeHomeState->isActive(); }

// Asks the record about death and not the state, so it can already be true while a battle is
// played back and the death has yet to be shown.
bool FieldMonsterView::WillLeaveField_State() const {
  return (IsDead_Info() || IsComeHome_State()) && !fsm.IsSameState(MonsterStateDefine::MonsterInactiveState);
}

bool FieldMonsterView::IsInteractable() const {
  // The death state is tested as well, since WillLeaveField_State looks only at the record for a
  // death.
  return IsValid() && !WillLeaveField_State() && !IsDead_State() && !spawnState->isActive();
}

bool FieldMonsterView::CanDrawRoute() const {
  // The record is dereferenced last, once IsInteractable has passed. Either role in a battle
  // forbids drawing, whereas the action lock is held up only for the attacker. The lock itself is
  // not tested, so a route can be drawn while it runs.
  return IsInteractable() && IsOwner() && !walkingState->isActive() && !versusState->isActive() &&
         !BattleServerMgr::IsMovePending(*info);
}

// Stricter than CanDrawRoute: the lock must be over and no valid route may be waiting.
bool FieldMonsterView::IsIdle() const { return !IsActionLocked() && CanDrawRoute() && !route->IsRouteLengthValid(); }

void FieldMonsterView::OnLongPressMonster() {
  // A parked view has no record to show.
  if (info && !BattleServerMgr::isTutorial()) Global<FieldWindowHooks>().showMonsterStatus(*info);
}

// Presses and drags that land on the monster go on unchanged to the cell input; only the long
// press is handled by the view itself.
void FieldMonsterView::OnPress(bool isPressed) { m_cellInput->OnPress(isPressed); }

void FieldMonsterView::OnDragStart() { m_cellInput->OnDragStart(); }

void FieldMonsterView::OnDrag(Vec2 delta) { m_cellInput->OnDrag(delta); }

void FieldMonsterView::OnDragEnd() { m_cellInput->OnDragEnd(); }

}  // namespace fk
