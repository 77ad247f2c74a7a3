/*
 * Moves a monster step by step along a confirmed route, and decides what follows. OnMoveBcast
 * stores the move, OnUpdate walks its steps and waits for a monster in front that is about to
 * leave, and EndMove goes idle. On the owner's client it then tries a combined battle or asks for
 * the next move, whose answer carries the walk on. m_prevMove links the moves: while it is set,
 * there is more of the route to walk.
 */
#include "field/monsters/states/monster_walking_state.h"

#include "app/audio/audio_manager.h"
#include "battle/client/battle_server_mgr.h"
#include "engine/core/clock.h"
#include "field/board/cell_view_panel.h"
#include "field/board/route.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/presentation/effects/counter_effects.h"
#include "field/presentation/effects/effect_mgr.h"

namespace fk {
namespace {

using Define::Effect::Prefab;

// How far behind the monster its trail begins, in steps.
constexpr float kTrailLag = 0.15f;
constexpr float kChainCountSeconds = 1.3f;

void PlayTrail(Vec2 start, Vec2 end) {
  // From (0, 0) to (100, 0) the trail starts at (-15, 0).
  const Vec2 position = start - kTrailLag * (end - start);
  const auto turn = Unowned([=](Effect* effect) { MonoExtensions::RotateToward(effect->GetNode(), start, end); });
  EffectMgr::instance()->PlayRig(Define::Effect::Rig::MOVE, "animation", position, false, true, turn);
  EffectMgr::instance()->PlayShuriken(Prefab::MOVE_SPARKLE, position, turn);
}

}  // namespace

FK_STATE(MonsterWalkingState);

void MonsterWalkingState::OnEnter() {
  MonsterState::OnEnter();
  m_moveDur = MAX_MOVE_DUR;
  // A walk ends the monster's battles. ResumeAfterBattle, which such a cancel can reach, leaves an
  // active walk alone.
  fsm()->versusState->CancelIfActive();
  fsm()->groupBtlState->CancelIfActive();
}

void MonsterWalkingState::OnMoveBcast(const MoveResponse& resp) {
  // Stored first, as RouteGoesOn reads it below. m_walkIndex is left as it is: Finish or Reset
  // must have set it back to 0 since the last walk.
  m_moveBcast = resp.rawData;
  m_route = GetDecompressedRoute(m_moveBcast);
  UpdateMoveSpeed();
  m_prevMove = RouteGoesOn() && !m_route.empty() ? std::optional(m_route.back()) : std::nullopt;
}

Routine MonsterWalkingState::OnUpdate() {
  for (; m_walkIndex < m_route.size(); ++m_walkIndex) {
    co_await WalkStep(m_route[m_walkIndex].to);
    UpdateMoveNotifications();
    UpdateMoveSpeed();
  }
  co_await Until([this] { return !IsWayBeingCleared(); });
  EndMove();
}

Routine MonsterWalkingState::WalkStep(CellId to) {
  const Vec2 start = fsm()->Position();
  const Vec2 end = CellViewPanel::instance()->GetScreenPos(to);
  if (start.y == end.y) fsm()->rigModel->LookRight(start.x < end.x);
  PlayTrail(start, end);
  // Every step but the last passes over an ally.
  if (m_walkIndex + 1 < m_route.size()) PlayChainEffects(FieldMonsterViewPanel::instance()->GetMonster(to));

  for (float elapsed = 0; elapsed < m_moveDur;) {
    elapsed += Time::Delta();
    // The clamp makes the last frame land exactly on the end. With 0.05 s to walk and frames of
    // 0.02 s, the shares are 0.4, 0.8 and 1.
    fsm()->GetNode()->SetPosition(Lerp(start, end, Clamp01(elapsed / m_moveDur)));
    co_await NextFrame();
  }
}

void MonsterWalkingState::PlayChainEffects(FieldMonsterView* ally) const {
  if (!ally) return;
  EffectMgr* effects = EffectMgr::instance();
  if (ally->IsInteractable()) ally->rigModel->PlayMonsterScaleAnimation();
  // The count and its sound are for IsSelf() monsters only; the auras below show for others too.
  if (fsm()->IsSelf()) {
    const int chainCnt = fsm()->route->chainCnt() + 1;
    fsm()->route->SetChainCnt(chainCnt);
    effects->PlayPrefab(Prefab::CHAIN, ally->Position(), kChainCountSeconds, Unowned([chainCnt](GenericEffect* effect) {
                          effect->GetNode()->Get<ChainEffect>()->Play(chainCnt);
                        }));
    AudioManager::Play(Define::Sound::MoveOverAlly);
  }
  effects->PlayShuriken(Prefab::CHAIN_AURA1, ally->Position());
  effects->PlayShuriken(Prefab::CHAIN_AURA2, ally->Position());
}

void MonsterWalkingState::UpdateMoveNotifications() {
  for (ClientMoveInfo& step : m_route) {
    if (!step.isNotifyDone) fsm()->OnMoved(step);
  }
}

// The more steps lie ahead, the faster it goes, so that a long chain stays short.
void MonsterWalkingState::UpdateMoveSpeed() {
  // At least 1, so that an empty route does not divide by zero.
  const size_t upcoming = std::max<size_t>(m_route.size() - m_walkIndex, 1);
  // 4 steps give 0.2 / 4 = 0.05 s each; from 7 steps on, the minimum of 0.03 s holds.
  m_moveDur = std::max(MAX_MOVE_DUR / static_cast<float>(upcoming), MIN_MOVE_DUR);
}

bool MonsterWalkingState::IsWayBeingCleared() const {
  const FieldMonsterView* front = m_prevMove ? fsm()->GetMonsterInFront(*m_prevMove) : nullptr;
  return front && front->WillLeaveField_State();
}

// Idle comes first, so that nothing here can undo what an answer has begun.
void MonsterWalkingState::EndMove() {
  FieldMonsterView* view = fsm();
  if (!RouteGoesOn()) view->BeginActionLock();
  view->ChangeState(MonsterStateDefine::MonsterIdleState);

  if (!view->IsOwner()) {
    if (!RouteGoesOn()) view->route->Reset();
  } else if (!view->TryCombinedBattle(m_moveBcast.Tocellid)) {
    ContinueWalking();
  }
}

void MonsterWalkingState::ContinueWalking() {
  FieldMonsterView* view = fsm();
  // Its answer carries the walk on.
  if (BattleServerMgr::IsMovePending(*view->info)) return;
  // FinishTotalWalk clears m_prevMove, so a series ended that way finds no way here and drops the
  // route.
  const bool hasWay = m_prevMove && view->route->IsRouteLengthValid();
  if (const CompressedRoute next = hasWay ? view->GetCompressedRoute(*m_prevMove) : CompressedRoute()) {
    view->RequestMove(next, false);
  } else {
    view->DropRoute();
  }
}

// The monster is idle while it asks, or a refusal would leave it in its battle for good.
void MonsterWalkingState::ResumeAfterBattle() {
  if (isActive()) return;
  fsm()->Rest();
  if (fsm()->IsInteractable()) ContinueWalking();
}

void MonsterWalkingState::Finish() {
  SetIsActive(false);
  // Must come before the route is cleared, or steps not yet reported would be lost. m_prevMove
  // stays, so CanContinue still answers for the series.
  UpdateMoveNotifications();
  m_route.clear();
  m_walkIndex = 0;
}

void MonsterWalkingState::Reset() {
  m_route.clear();
  m_walkIndex = 0;
  m_prevMove.reset();
}

}  // namespace fk
