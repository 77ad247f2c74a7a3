/*
 * Keeps the list of monsters on the field in step with the battle server. Joining a room or a
 * placement rents views from the pool into that list, broadcasts find their view there and pass
 * the change on, and Despawn takes a view out and returns it. Searches for a view go through
 * FindView and read the views' own records, so their answers change as soon as a broadcast
 * rewrites a record. OnCreate has to build the pool before the first Spawn. Code without access to
 * views gets at the records through FieldHooks.
 */
#include "field/monsters/field_monster_view_panel.h"

#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "battle/client/battle_server_mgr.h"
#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/board/route.h"
#include "field/board/territory_mgr.h"
#include "field/monsters/battles/battle_effects.h"
#include "field/monsters/battles/combined_battle.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/monsters/states/monster_walking_state.h"
#include "field/scene/event_manager.h"
#include "model/account/user_model.h"
#include "model/master/general_master_model.h"
#include "model/monster/monster_model.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {
namespace {

// Shares the live record rather than a copy, so a holder sees later changes and keeps it alive
// after the view has let go of it. Null if there is no view.
std::shared_ptr<MonsterInfo> RecordOf(const FieldMonsterView* view) { return view ? view->info : nullptr; }

// Everything but who the monster is, and whose.
void CopyParameters(MonsterInfo changed, MonsterInfo& record) {
  // Works on its own copy: the three identity fields are put back there, and then the whole record
  // is assigned. A field added to MonsterInfo is therefore taken over from the server unless it is
  // restored here too.
  changed.Userid = record.Userid;
  changed.Mstmonstersid = record.Mstmonstersid;
  changed.Influence = record.Influence;
  record = changed;
}

}  // namespace

FK_COMPONENT(FieldMonsterViewPanel, Component) { FK_FIELDS(m_viewPrefab, m_uiPrefab, m_uiParent); }

void FieldMonsterViewPanel::OnCreate() {
  m_monsterViewPool.emplace(this, m_viewPrefab, m_uiParent, m_uiPrefab);

  FieldHooks& hooks = Global<FieldHooks>();
  hooks.RemoveAllMonsters = Bind(this, &FieldMonsterViewPanel::RemoveAllMonsters);
  hooks.IsActionLocked = Bind(this, &FieldMonsterViewPanel::IsActionLocked);
  hooks.MonsterOnCell = Bind(this, [this](CellId cell) { return RecordOf(GetMonster(cell)); });
  hooks.MonsterWithId = Bind(this, [this](uint32_t monsterId) { return RecordOf(GetMonsterForId(monsterId)); });
}

void FieldMonsterViewPanel::Start() {
  // OnDrawRouteStart sets the flag again. A drawing during which the input was blocked finds it
  // false at the end and is dropped.
  UIManager::instance()->onFieldInputBlocked += Bind(this, [this] { isInputAvail = false; });
}

FieldMonsterView* FieldMonsterViewPanel::Spawn(const MonsterInfo& mInfo, FieldMonsterView::OnLoad onLoad) {
  FieldMonsterView* view = m_monsterViewPool->Rent();  // NOLINT(bugprone-unchecked-optional-access): made on creation
  // Appending keeps the spawning order that FindView's choice of the earliest view rests on. The
  // view is listed before its model has loaded, while onMonsterNumberChanged waits for the
  // loading.
  monsterViewList.emplace_back(view);
  view->Init(mInfo, Bind(this, [this, onLoad](FieldMonsterView* loaded) {
               onLoad(loaded);
               onMonsterNumberChanged(monsterViewList);
             }));
  return view;
}

void FieldMonsterViewPanel::Despawn(FieldMonsterView* view) {
  if (!view || !view->IsValid()) return;
  // Record and cancel actions are copied out first, because the view forgets its monster when it
  // returns to the pool. A second call for the same view stops at the check above.
  const MonsterInfo monster = *view->info;
  const Action unfinishedBattles[] = {view->versusState->onCancel, view->groupBtlState->onCancel};

  TerritoryMgr::instance()->RemoveMonsterTerritories(monster.Userid, monster.Monsterid, false);
  // Once the come-home broadcast has put it in the box, an item may have healed it there; this record is older.
  const auto owned = MonsterModel::GetModel()->GetMonsterInfo(static_cast<int>(monster.Monsterid));
  if (!owned || !owned->BoxFlag) MonsterModel::GetModel()->ComeHomeMonster(monster);
  ReturnMonsterToPool(view);
  // Off the list before the cancel actions run, so whatever they set off no longer finds this
  // monster on the field.
  std::erase(monsterViewList, view);
  // The others in its battles would wait for it for ever.
  for (const Action& cancel : unfinishedBattles) cancel();
  EventManager::instance()->DispatchRefreshMonsterBox();
  onMonsterNumberChanged(monsterViewList);
}

void FieldMonsterViewPanel::ReturnMonsterToPool(FieldMonsterView* view) {
  // The finger's input is shared between monsters; switching it off while another view owns it
  // would break off that monster's drawing.
  if (view->routeInput && view->routeInput->owner() == view) view->routeInput->Disable();
  ResetRouteEffectsOnMonster(view);
  view->route->Reset();
  view->route->End();
  m_monsterViewPool->Return(view);  // NOLINT(bugprone-unchecked-optional-access): as above
}

// Clears what the route being drawn at the moment shows on this monster. Without a drawing there
// is nothing to do.
void FieldMonsterViewPanel::ResetRouteEffectsOnMonster(FieldMonsterView* view) const {
  const FieldMonsterView* drawing = FindView([](FieldMonsterView* other) { return other->route->isActive(); });
  if (drawing) drawing->route->RemoveMonsterEffects(view);
}

void FieldMonsterViewPanel::RemoveAllMonsters() {
  groupBattles.clear();
  // The list is emptied before the first view goes back, so nothing that runs during the loop can
  // find a half-returned monster in it.
  for (FieldMonsterView* view : std::exchange(monsterViewList, {})) {
    if (view) ReturnMonsterToPool(view);
  }
}

void FieldMonsterViewPanel::OnJoinRoom(const RoomInResponse& resp) {
  RemoveAllMonsters();
  // Comes before the spawning, so isNpcOwner is already right while the new views are set up.
  SetNpcOwner(resp.Owneruserid);
  for (const MonsterInfo& monster : resp.Monsters) Spawn(monster);
}

void FieldMonsterViewPanel::SetNpcOwner(uint32_t roomOwner) { isNpcOwner = UserModel::GetModel()->IsSelf(roomOwner); }

void FieldMonsterViewPanel::OnOtherUserLeave(const LeaveRoomResponse& resp) {
  const bool wasNpcOwner = isNpcOwner;
  SetNpcOwner(resp.rawData.Owneruserid);
  // Only a change of hands matters. If the owner leaves and the server names this client, the flag
  // goes from false to true and the computer-controlled monsters get their input; if it names
  // someone else, nothing is touched.
  if (isNpcOwner != wasNpcOwner) ControlNpcs();
}

// A former owner keeps nothing that decides for them, nor a route that it was walking, so that its moves end with
// the ones on their way.
void FieldMonsterViewPanel::ControlNpcs() {
  for (FieldMonsterView* view : monsterViewList) {
    if (view && view->IsValid() && view->info->Influence == eInfluenceType::eBLACK) {
      view->InitInputController(isNpcOwner);
    }
  }
}

void FieldMonsterViewPanel::OnMonsterPlacementBcast(const PlacementResponse& resp) {
  AudioManager::Play(Define::Sound::MonsterPlacement);
  Spawn(resp.rawData.Monster);
}

void FieldMonsterViewPanel::OnMonsterComeHomeBcast(FieldMonsterView* view) {
  // The walk is ended first, so it does not go on moving a monster that is already on its way
  // home.
  view->walkingState->Finish();
  view->ChangeState(MonsterStateDefine::MonsterComeHomeState);
  ResetRouteEffectsOnMonster(view);
}

void FieldMonsterViewPanel::OnMonsterMoveBcast(const MoveResponse& resp) {
  const MonsterMoveResponse& move = resp.rawData;
  if (FieldMonsterView* view = GetUserMonster(move.User.Userid, move.Monsterid)) {
    view->OnMoveBcast(resp);
    ResetRouteEffectsOnMonster(view);
  } else {
    // With no view to walk there, the cell is coloured directly, so the board still follows the
    // server.
    CellViewPanel::instance()->SetCellInfluence(move.Tocellid, move.User.Userid, move.User.Influence);
    Logger::Warning(
        "server", fmt::format("UserId: {}, MonsterId: {}を移動したいが、存在しない", move.User.Userid, move.Monsterid));
  }
}

// The defender is ready before the attack begins, because an attack without damages is over at once.
void FieldMonsterViewPanel::OnNormalBattleBcast(const NormalBattleResponse& resp) {
  const auto battle = std::make_shared<VersusBattle>(resp.rawData);
  // The views of both sides are used only after this check. A battle that cannot be played still
  // shows its outcome.
  if (!battle->CanBePresented()) return battle->DisplayOutcome();
  battle->defender.view->PrepareForNormalBattle(battle);
  battle->attacker.view->OnNormalBattleAttack(battle);
}

void FieldMonsterViewPanel::OnCombinedBattleBcast(const CombinedBattleResponse& resp) {
  const auto battle = std::make_shared<CombinedBattle>(resp.rawData);
  // The list holds a share in the battle, so it lives on after this call.
  groupBattles.push_back(battle);
  battle->Start();
}

void FieldMonsterViewPanel::OnMonsterParamChanged(const MonsterParamResponse& resp) {
  for (const MonsterInfo& monster : resp.rawData.Monsters) {
    if (FieldMonsterView* view = GetMonsterForId(monster.Monsterid)) {
      Logger::Debug(fmt::format("モンスター {} のパラメーター更新", monster.Monsterid));
      CopyParameters(monster, *view->info);
      // The copied record may name another cell, so the view is placed anew after the copy.
      view->ResetPosition();
      view->ui->UpdateHP();
    } else {
      Logger::Warning(fmt::format("存在しないモンスターのパラメータが更新された {}", monster.Monsterid));
      // A monster that the server knows and this client does not is added from the record it sent.
      Spawn(monster);
    }
  }
}

void FieldMonsterViewPanel::OnUseItem(const UseItemResponse& resp) {
  const MonsterInfo& healed = resp.rawData.Monster;
  FieldMonsterView* view = GetMonsterForId(healed.Monsterid);
  if (!view) return;
  // Worked out before the record is overwritten; afterwards the two HP values would be the same.
  // Unlike CopyParameters, the assignment below replaces the whole record, identity included.
  const uint32_t heal = Gain(view->info->Hp, healed.Hp);
  *view->info = healed;
  view->ui->UpdateHP();
  PlayHeal(view->Position(), heal);
}

void FieldMonsterViewPanel::OnMoved(const MonsterInfo& mInfo, ClientMoveInfo& moveInfo, bool isExistingAlly) {
  // The mover's record already names the new cell, so this finds a monster that stayed behind on
  // the old one, or null. It is filled in before the listeners are told.
  moveInfo.prevPosMonster = GetMonster(moveInfo.from);
  onMoved(mInfo, moveInfo, isExistingAlly);
}

// Does nothing if no monster is selected, the selected one cannot be placed or the block is full.
// The answer only updates the model; the view comes with the placement broadcast.
void FieldMonsterViewPanel::PlaceMonsterOnField(Vec2 cellPos) {
  const MonsterModelInfoPtr selected = MonsterModel::GetModel()->SelectedMonster();
  if (!selected || !selected->CanPlace() || IsBlockFull()) return;
  BattleServerMgr::RequestPlacement(
      *selected, MonoExtensions::ToCellId(cellPos), false,
      [](const PlacementResponse& resp) { MonsterModel::GetModel()->PlacementMonster(resp.rawData.Monster); });
}

// A refusal says that the server has no such monster here. Without one the monster was only locked.
void FieldMonsterViewPanel::OnComeHome(FieldMonsterView* view) {
  // Bound to the rental, so a late refusal cannot despawn another monster that the view has come
  // to show.
  BattleServerMgr::RequestComeHome(*view->info, Bind(view->Rental(), [this, view](const ComeHomeResponse* refusal) {
    if (refusal) Despawn(view);
  }));
}

// With a limit of 3, the third ally fills the block. Allies that are not interactable leave their
// place free although they are still listed.
bool FieldMonsterViewPanel::IsBlockFull() const {
  const auto allies = std::ranges::count_if(
      monsterViewList, [](const FieldMonsterView* view) { return view && view->IsInteractable() && view->IsAlly(); });
  return allies >= GeneralMasterModel::GetModel()->GetGeneralVal("limit", "same_influence_field_monster", 0);
}

// Does nothing without a field connection. GetKilled calls it at the end of a death, when the last
// enemy may just have gone.
void FieldMonsterViewPanel::RequestBlockClearIfWon() const {
  if (!EnemyExists() && BattleServerMgr::field()) BattleServerMgr::field()->req.RequestBlockClear();
}

// Null references and views without a record are skipped before the condition runs, so conditions
// may read view->info unchecked.
FieldMonsterView* FieldMonsterViewPanel::FindView(const Condition& condition) const {
  const auto found = std::ranges::find_if(
      monsterViewList, [&](FieldMonsterView* view) { return view && view->IsValid() && condition(view); });
  return found == monsterViewList.end() ? nullptr : found->Get();
}

FieldMonsterView* FieldMonsterViewPanel::GetMonster(CellId cellId) const {
  return FindView([=](FieldMonsterView* view) { return view->info->Cellid == cellId; });
}

FieldMonsterView* FieldMonsterViewPanel::GetMonsterForId(uint32_t monsterId) const {
  return FindView([=](FieldMonsterView* view) { return view->info->Monsterid == monsterId; });
}

FieldMonsterView* FieldMonsterViewPanel::GetUserMonster(uint32_t userId, uint32_t monsterId) const {
  return FindView(
      [=](FieldMonsterView* view) { return view->info->Userid == userId && view->info->Monsterid == monsterId; });
}

FieldMonsterView* FieldMonsterViewPanel::FindMonster(Vec2 cellPos, const Condition& condition) const {
  FieldMonsterView* view = GetMonster(MonoExtensions::ToCellId(cellPos));
  return view && condition(view) ? view : nullptr;
}

// The order of the cells decides, not the order of spawning: the first cell whose monster fits
// wins.
FieldMonsterView* FieldMonsterViewPanel::FindMonster(std::span<const Vec2> cellList, const Condition& condition) const {
  for (const Vec2& cellPos : cellList) {
    if (FieldMonsterView* view = FindMonster(cellPos, condition)) return view;
  }
  return nullptr;
}

// An unknown id counts as not locked.
bool FieldMonsterViewPanel::IsActionLocked(uint32_t monsterId) const {
  const FieldMonsterView* view = GetMonsterForId(monsterId);
  return view && view->IsActionLocked();
}

bool FieldMonsterViewPanel::IsSelfMonster(const FieldMonsterView* view) {
  return view && view->IsValid() && UserModel::GetModel()->IsSelf(view->info->Userid);
}

// An enemy whose record is down to 0 HP no longer counts, even while its view is still listed and
// its death is being shown.
bool FieldMonsterViewPanel::EnemyExists() const {
  return FindView([](FieldMonsterView* view) { return !view->IsAlly() && !view->IsDead_Info(); }) != nullptr;
}

}  // namespace fk
