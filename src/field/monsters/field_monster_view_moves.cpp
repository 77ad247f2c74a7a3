// How a monster view turns its drawn route into move requests, and what it does when one is refused.
#include "app/audio/audio_manager.h"
#include "app/core/logger.h"
#include "battle/client/battle_server_mgr.h"
#include "field/board/cell_view_panel.h"
#include "field/board/route.h"
#include "field/board/territory_mgr.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_walking_state.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

using MonoExtensions::ToCellPos;

// Refreshes isInputAvail, which the panel clears when field input gets blocked, so
// OnDrawRouteFinish can tell whether that happened during the drawing. A route that already has a
// valid length stops a second one from being drawn over it.
void FieldMonsterView::OnDrawRouteStart() {
  if (!IsSelf() || !isModelLoaded) return;
  mViewPanel->isInputAvail = UIManager::IsFieldInputAvailable();
  if (!mViewPanel->isInputAvail || IsActionLocked() || route->IsRouteLengthValid()) return;
  if (!CanDrawRoute() && !spawnState->isActive()) return;
  route->Begin();
  routeInput->Enable(this);
}

// Asks the conditions of the start again, since a lock, a battle or a window may have come in
// between. The exception for a spawning monster is missing here: it may begin a route, but walks
// it only if CanDrawRoute holds by now.
void FieldMonsterView::OnDrawRouteFinish() {
  if (!IsSelf() || !isModelLoaded) return;
  if (route->isActive()) {
    if (mViewPanel->isInputAvail && !IsActionLocked() && route->IsRouteLengthValid() && CanDrawRoute()) {
      AudioManager::Play(Define::Sound::FinishDrawingRoute);
      WalkFirstStep(true);
    } else {
      // Cells that nobody walks would keep the monster from ever drawing again.
      DropRoute();
    }
  }
  route->End();
  routeInput->Disable();
}

void FieldMonsterView::WalkFirstStep(bool isFirstAction) { StartMove(GetCompressedRoute(0, 1), isFirstAction); }

// Steps over an ally by keeping the start and moving the target one cell beyond it. With the start
// at index 2 and the ally at 3 this asks for 2 to 4; if another ally stands at 4, the next call
// asks for 2 to 5.
void FieldMonsterView::RequestNextMove(CellId from, CellId ally) {
  StartMove(GetCompressedRoute(route->IndexOf(ToCellPos(from)), route->IndexOf(ToCellPos(ally)) + 1), false);
}

CompressedRoute FieldMonsterView::GetCompressedRoute(int fromIndex, int toIndex) const {
  return CompressRoute(route->cells(), fromIndex, toIndex);
}

// A step that ended at index 3 gives the stretch from 3 to 4. The result can be empty, so
// GetMonsterInFront and StartMove test it before use.
CompressedRoute FieldMonsterView::GetCompressedRoute(const ClientMoveInfo& moveInfo) const {
  const int reached = route->IndexOf(ToCellPos(moveInfo.to));
  return GetCompressedRoute(reached, reached + 1);
}

FieldMonsterView* FieldMonsterView::GetMonsterInFront(const ClientMoveInfo& moveInfo) const {
  if (!route->IsRouteLengthValid()) return nullptr;
  const CompressedRoute next = GetCompressedRoute(moveInfo);
  return next ? mViewPanel->GetMonster(next.To()) : nullptr;
}

void FieldMonsterView::StartMove(CompressedRoute move, bool isFirstAction) {
  if (move) Dispatcher::Start(m_rental, WaitForDieingMonsterSeq(std::move(move), isFirstAction));
}

// An enemy that is leaving the next cell is waited out, and so is an ally that is leaving the last one.
Routine FieldMonsterView::WaitForDieingMonsterSeq(CompressedRoute move, bool isFirstAction) {
  // Held as a rented view, so the wait also ends when that monster goes back to the pool, even if
  // its view is soon showing another one. An empty cell means no wait.
  const RentedView front = mViewPanel->GetMonster(move.To());
  while (front && front->WillLeaveField_State() && (!front->IsAlly() || move.To() == move.End())) co_await NextFrame();
  // A battle may have taken the route away meanwhile.
  if (CanDrawRoute() && route->IsRouteLengthValid()) RequestMove(move, isFirstAction);
}

void FieldMonsterView::RequestMove(const CompressedRoute& move, bool isFirstAction) {
  BattleServerMgr::RequestMove(
      AsActor(), move.cells, isFirstAction,
      Bind(m_rental, [this](const MoveRequest* req, eMonsterMoveStatus status) { OnMoveRequestFailed(req, status); }));
}

// Takes the chain as it is now, so each request names the allies passed so far.
FieldActor FieldMonsterView::AsActor() const {
  std::vector<uint32_t> chained;
  for (const ChainInfo& ally : chainList) chained.push_back(ally.monsterId);
  return {info, std::move(chained), m_rental};
}

void FieldMonsterView::OnMoveRequestFailed(const MoveRequest* req, eMonsterMoveStatus status) {
  using enum eMonsterMoveStatus;
  // Handled before anything that reads the request, which may be null.
  if (status == eMOVE_MONSTER_HP_0) {
    EndRoute();
    // A wild monster's refusal comes on a connection of its own, and can come before the field's connection has brought
    // the battle in which it fell. That battle takes it off the field. So does a death that is being shown, and only
    // at its end does the monster that killed it walk on.
    if (!IsDead_Info() || IsDead_State()) return;
    ui->DisplayHpBar(false);
    return mViewPanel->Despawn(this);
  }
  if (route->cells().empty() || status == eMOVE_FAILURE || !req) return EndRoute();

  // Tocellid is the cell that this step aimed at, Endcellid the last one of the route; they are
  // equal only on the final step.
  const CellId to = req->req.Tocellid;
  const bool isAtEnd = to == req->req.Endcellid;
  if (status == eMOVE_EXIST_ENEMY) {
    if (TerritoryMgr::instance()->IsCellInsideTerritory(ToCellPos(to))) {
      EndRoute();
    } else {
      TryAttackMonster(to, Bind(m_rental, [this] { EndRoute(); }));
    }
    route->RemoveMonsterEffects(this);
  } else if (status == eMOVE_EXIST_SAME_TEAM_MONSTER && !isAtEnd) {
    // The ally joins the chain first, so the request for the longer step already carries it.
    AddToChain(to);
    RequestNextMove(req->req.Fromcellid, to);
  } else if (isAtEnd) {
    // Must come before EndRoute, which resets the route that the territories are read from.
    if (status == eMOVE_EXIST_SAME_TEAM_MONSTER) TryCombinedBattle(to);
    EndRoute();
  }
}

// Skips allies that are already chained, so no id is listed twice and, of two monsters on one
// cell, the other one can still be found.
void FieldMonsterView::AddToChain(CellId cell) {
  const FieldMonsterView* ally = mViewPanel->FindView([&](FieldMonsterView* view) {
    return view != this && view->info->Cellid == cell &&
           std::ranges::count(chainList, view->info->Monsterid, &ChainInfo::monsterId) == 0;
  });
  if (ally) chainList.push_back({ally->info->Monsterid});
}

// onFail runs at once if the cell is not on the route or no monster is known there, and otherwise
// only when the request calls back.
void FieldMonsterView::TryAttackMonster(CellId defenderCell, Action onFail) {
  if (route->IndexOf(ToCellPos(defenderCell)) < 0) return onFail();
  const FieldMonsterView* defender = mViewPanel->GetMonster(defenderCell);
  if (!defender) {
    onFail();
    return Logger::Warning("敵がいるはずだが、クライアントではいない");
  }
  // Needs no owner here, because the caller has already bound onFail to its rental.
  BattleServerMgr::RequestNormalAttack(AsActor(), defender->info->Monsterid,
                                       Unowned([onFail](auto&&...) { onFail(); }));
}

// True means that a request was sent, not that the battle takes place.
bool FieldMonsterView::TryCombinedBattle(CellId cell) {
  const TerritoryList territories = route->GetGroupBattleBattleBeginCell(ToCellPos(cell));
  if (territories.empty()) return false;
  BattleServerMgr::RequestCombinedBattle(AsActor(), ToEnclosedAreas(territories), Bind(m_rental, [this](auto&&...) {
                                           BeginActionLock();
                                           DropRoute();
                                         }));
  return true;
}

void FieldMonsterView::BeginActionLockIfMoved() {
  if (route->HasMoved()) BeginActionLock();
}

void FieldMonsterView::DropRoute() {
  route->Reset();
  TerritoryMgr::instance()->RemoveMonsterTerritories(info->Userid, info->Monsterid, false);
}

// The lock comes first: it depends on whether the route has moved, and DropRoute resets the route.
void FieldMonsterView::EndRoute() {
  BeginActionLockIfMoved();
  route->RemoveMonsterEffects(this);
  DropRoute();
}

// The record takes the new cell before the walk is shown, so lookups by cell already find the
// monster at its target. A monster that is leaving the field refuses the walking state, which is
// why the state is checked before the move is handed to it.
void FieldMonsterView::OnMoveBcast(const MoveResponse& resp) {
  walkingState->Finish();
  info->Cellid = resp.rawData.Tocellid;
  ChangeState(MonsterStateDefine::MonsterWalkingState);
  if (walkingState->isActive()) walkingState->OnMoveBcast(resp);
}

void FieldMonsterView::OnMoved(ClientMoveInfo& moveInfo) {
  NameAfter(moveInfo.to);
  const FieldMonsterView* standing = mViewPanel->GetMonster(moveInfo.to);
  // The view can find itself here, because OnMoveBcast has already put its record on this cell.
  const bool isExistingAlly = standing && standing != this && standing->IsInteractable();
  info->Cellid = moveInfo.to;
  moveInfo.isNotifyDone = true;
  AudioManager::Play(Define::Sound::Move);
  if (IsSelf() && CellViewPanel::instance()->GetCell(moveInfo.to)->influenceId() != info->Influence) {
    PlayGetCoinEffect(Position());
  }
  mViewPanel->OnMoved(*info, moveInfo, isExistingAlly);
}

}  // namespace fk
