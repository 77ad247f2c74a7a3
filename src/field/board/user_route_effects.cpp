/*
 * Draws the player's route as it grows and shrinks, reading the cells, chain flag and move points
 * from the Route that calls it. Line i joins cells i and i + 1, so there is one line fewer than
 * there are cells, and the handlers keep to that. Effects play until they are returned, so the
 * class holds on to each one and gives it back when its cell, its look or its number goes. Only
 * the monster at the route's end is enlarged.
 */
#include "field/board/user_route_effects.h"

#include "app/audio/audio_manager.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_rig_model.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/effects/number_effect.h"

namespace fk {
namespace {

using Define::Sound;
using Define::Effect::Prefab;

constexpr float kEnlargedScale = 1.4f;
constexpr float kScaleSeconds = 0.3f;

FieldMonsterView* MonsterOn(Vec2 cell) {
  return FieldMonsterViewPanel::instance()->GetMonster(MonoExtensions::ToCellId(cell));
}

bool IsInteractable(const FieldMonsterView* monster) { return monster && monster->IsInteractable(); }

void ScaleTo(FieldMonsterView* monster, float scale) {
  if (IsInteractable(monster)) monster->rigModel->PlayScaleAnim(scale, kScaleSeconds, Ease::OutExpo);
}

GenericEffect* PlayOnCell(Prefab kind, Vec2 cellPos) {
  const Vec2 position = CellViewPanel::instance()->GetScreenPos(cellPos);
  return EffectMgr::instance()->PlayPrefab(kind, position, EffectMgr::kUntilReturned);
}

}  // namespace

void UserRouteEffects::Reset() {
  // When the walk ends, its cells may be showing another monster's route.
  if (!m_route.isActive()) return;
  // Going from the end takes the last line each time, so the lower indices still match their
  // cells. The route must still hold its cells at this point.
  for (int index = static_cast<int>(std::ssize(m_route.cells())) - 1; index >= 0; --index) OnRouteCellReset(index);
  HideMovePoints();
}

void UserRouteEffects::OnMovePointChange(Vec2 cellPos) {
  // The old number goes first, so nothing stays on show when the route has no remaining moves to
  // display.
  HideMovePoints();
  if (!m_route.CanDisplayRemainingMoveEffect()) return;
  m_moveRemainingEffect = PlayOnCell(Prefab::MOVE_AVAILABLE, cellPos);
  if (m_moveRemainingEffect) {
    m_moveRemainingEffect->GetNode()->Get<MoveRemainingEffect>()->SetNumberAndPlay(m_route.movePoints());
  }
}

void UserRouteEffects::OnRouteCellReset(int index) {
  const Vec2 cell = m_route.cells().at(index);
  RemoveMonsterEffects(MonsterOn(cell));
  CellViewPanel::instance()->SetCellRouteState(cell, CellView::RouteState::None);
  if (index < 1 || index > std::ssize(m_lines)) return;
  const auto line = m_lines.begin() + (index - 1);
  EffectMgr::instance()->Return(line->kind, line->effect);
  m_lines.erase(line);
}

void UserRouteEffects::OnRouteStart() { ShowRouteLook(m_route.cells().front()); }

void UserRouteEffects::OnMoveForward() {
  // The new cell must already be on the route, with at least one before it; at() throws otherwise.
  const int index = static_cast<int>(std::ssize(m_route.cells())) - 1;
  const Vec2 prev = m_route.cells().at(index - 1), curr = m_route.cells().at(index);
  ShowRouteLook(curr);
  OnCellReached(index);
  RemoveMonsterEffects(MonsterOn(prev));
  m_lines.push_back(PlayLine(prev, curr));
}

// The cell at lastIndex is the end again, so its monster is enlarged once more and its sound
// played.
void UserRouteEffects::OnRemovedCellsFromRoute(int lastIndex) { OnCellReached(lastIndex); }

void UserRouteEffects::RemoveMonsterEffects(FieldMonsterView* mView) { ScaleTo(mView, 1); }

void UserRouteEffects::OnChainStatusChange() {
  const std::vector<Vec2>& cells = m_route.cells();
  for (const Vec2& cell : cells) ShowRouteLook(cell);
  for (size_t i = 0; i < m_lines.size(); ++i) {
    // PlayLine picks the prefab from the current chain flag, so the flag must change before this
    // call. The old line is returned under the kind it was played with.
    const Line old = std::exchange(m_lines[i], PlayLine(cells.at(i), cells.at(i + 1)));
    EffectMgr::instance()->Return(old.kind, old.effect);
  }
}

void UserRouteEffects::SetRotation(Node* line, Vec2 prevCell, Vec2 nextCell) {
  if (prevCell.x != nextCell.x) return line->SetRotation(prevCell.x < nextCell.x ? 0 : 180);
  line->SetRotation(prevCell.y < nextCell.y ? 270 : 90);
}

UserRouteEffects::Line UserRouteEffects::PlayLine(Vec2 prevCell, Vec2 nextCell) const {
  const Prefab kind = m_route.isChain() ? Prefab::ROUTE_LINE_ENERGY : Prefab::ROUTE_LINE_BASE;
  // The line is centred between its cells: (2, 3) and (3, 3) put it at (2.5, 3).
  GenericEffect* effect = PlayOnCell(kind, (prevCell + nextCell) / 2.f);
  if (effect) SetRotation(effect->GetNode(), prevCell, nextCell);
  return {kind, effect};
}

void UserRouteEffects::ShowRouteLook(Vec2 cell) const {
  using enum CellView::RouteState;
  CellViewPanel::instance()->SetCellRouteState(cell, m_route.isChain() ? Chain : Route);
}

void UserRouteEffects::OnCellReached(int index) const {
  // Index 0 is where the route's own monster stood, so it gets the plain sound and no enlarging.
  FieldMonsterView* monster = index == 0 ? nullptr : MonsterOn(m_route.cells().at(index));
  Sound sound = Sound::DrawRoute;
  if (IsInteractable(monster)) sound = monster->IsAlly() ? Sound::DrawRouteOverAlly : Sound::DrawRouteOverEnemy;
  AudioManager::Play(sound);
  ScaleTo(monster, kEnlargedScale);
}

void UserRouteEffects::HideMovePoints() {
  if (m_moveRemainingEffect) EffectMgr::instance()->Return(Prefab::MOVE_AVAILABLE, m_moveRemainingEffect);
  // Clearing the reference keeps a second call from returning the same effect twice.
  m_moveRemainingEffect = nullptr;
}

}  // namespace fk
