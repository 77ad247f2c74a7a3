/*
 * Draws one cell from a border piece, an influence sprite and effects borrowed from EffectMgr for
 * routes and territories. Init must come first: it sizes the sprites and makes sure that the blink
 * clock, which Update reads, is running. The clocks are shared by all cells, so blinking cells and
 * chain circles stay in phase whenever they began. A non-null effect reference means that the
 * effect is on loan and has to be returned.
 */
#include "field/board/cell_view.h"

#include "app/util/oscillating_float.h"
#include "engine/api.h"
#include "field/presentation/effects/effect_mgr.h"
#include "model/field/field_cell_model.h"

namespace fk {
namespace {

using Define::Effect::Prefab;
using Define::Effect::Rig;

constexpr char kChainLoop[] = "loop_chain";

// What keeps all cells in step. A scene change stops both, and the next cell that needs one makes it again.
struct SharedClocks {
  // Swings between full alpha and m_blinkAlpha.
  std::optional<OscillatingFloat> blink;
  // Holds a playback time within the chain loop, in the animation's own units.
  std::optional<OscillatingFloat> chainCircle;
};

bool IsRunning(const std::optional<OscillatingFloat>& clock) { return clock && clock->IsActive(); }

}  // namespace

FK_COMPONENT(CellView, Component) {
  FK_FIELDS(m_borderSprite, m_influenceSprite, m_blinkDuration, m_blinkAlpha, m_easeType);
}

void CellView::Init(CellId cellId, int cellSize) {
  m_cellId = cellId;
  m_cellSize = cellSize;
  m_borderSprite->SetSize(Vec2(cellSize));
  m_influenceSprite->SetSize(Vec2(cellSize));
  // Also clears this cell's entry in FieldCellModel, through UpdateCell.
  SetInfluence({}, false);
  SetCellSprite();
  auto& blink = Global<SharedClocks>().blink;
  // The first cell sets the duration, alpha and easing for all; later cells find the clock running
  // and their own values go unused.
  if (!IsRunning(blink)) blink.emplace(1, m_blinkAlpha, m_blinkDuration, m_easeType, LoopType::Yoyo);
}

bool CellView::IsSurrounded() const { return m_surroundedBgEff; }

void CellView::SetInfluence(eInfluenceType influence, bool isOwned) {
  m_influenceId = influence;
  m_isOwned = isOwned;
  UpdateCellSprite();
  FieldCellModel::GetModel()->UpdateCell(m_cellId, influence);
}

void CellView::SetContainerState(ContainerState state) {
  m_containerState = state;
  // Update stops writing the alpha once the state changes, which would leave the sprite stuck
  // halfway through a blink.
  if (state != ContainerState::SelfMonster) m_influenceSprite->SetAlpha(1);
}

void CellView::SetRouteState(RouteState state) {
  // A pending JoinChainLoop would otherwise wake up and use a circle that was returned or given
  // another animation.
  m_chainSwitch.Stop();
  if (state == RouteState::None) {
    if (m_routeCircleEff) EffectMgr::instance()->Return(Rig::ROUTE_CIRCLE, m_routeCircleEff);
    m_routeCircleEff = nullptr;
    return;
  }
  // A new circle plays its start animation; one already on the cell falls back to "stay" when a
  // chain turns into a plain route.
  if (!m_routeCircleEff) {
    m_routeCircleEff = EffectMgr::instance()->PlayRig(Rig::ROUTE_CIRCLE, "start", GetNode()->Position(), false, false);
  } else if (state == RouteState::Route) {
    m_routeCircleEff->Play("stay", true);
  }
  if (m_routeCircleEff && state == RouteState::Chain) m_chainSwitch = StartRoutine(JoinChainLoop());
}

// Waits, because a circle that was just rented is still setting its first animation.
Routine CellView::JoinChainLoop() {
  auto& clock = Global<SharedClocks>().chainCircle;
  if (!IsRunning(clock)) {
    const float length = m_routeCircleEff->GetAnimDuration(kChainLoop);
    // Runs from 0 to the length in that same time, so its value is a track time. With a loop of 2
    // seconds, a circle that joins 3 seconds after the clock began starts at 1.
    clock.emplace(0, length, length, Ease::Linear, LoopType::Restart);
  }
  co_await EndOfFrame();
  if (const TrackEntryPtr entry = m_routeCircleEff->rigModel->PlayAnimation(kChainLoop, true)) {
    entry->SetTrackTime(clock->GetValue());  // NOLINT(bugprone-unchecked-optional-access): made above, never reset
  }
}

void CellView::SetGroupBattle(bool isSurrounded) {
  // Keeps a repeated call from borrowing a second background or returning one twice.
  if (isSurrounded == IsSurrounded()) return;
  if (isSurrounded) {
    const auto fitCell = [this](GenericEffect* effect) {
      effect->GetNode()->GetInChildren<Sprite>()->SetSize(Vec2(m_cellSize));
    };
    m_surroundedBgEff = EffectMgr::instance()->PlayPrefab(Prefab::SURROUNDED_BG, GetNode()->Position(),
                                                          EffectMgr::kUntilReturned, Bind(this, fitCell));
  } else {
    EffectMgr::instance()->Return(Prefab::SURROUNDED_BG, m_surroundedBgEff);
    m_surroundedBgEff = nullptr;
  }
}

void CellView::Update() {
  if (m_containerState == ContainerState::SelfMonster) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Init makes it, and nothing resets it
    m_influenceSprite->SetAlpha(Global<SharedClocks>().blink->GetValue());
  }
}

void CellView::UpdateCellSprite() {
  // Influence 2 gives "self_cell_2" for the player's own cell and "cell_2" for anyone else's.
  const char* prefix = m_isOwned ? SELF_CELL_SPRITE_PREFIX : CELL_SPRITE_PREFIX;
  m_influenceSprite->SetSpriteName(prefix + std::to_string(static_cast<int>(m_influenceId)));
}

// The pieces are drawn for the top left corner and the top edge, and turned to where they lie.
void CellView::SetCellSprite() {
  const CellId column = m_cellId % kBlockColumns, row = m_cellId / kBlockColumns;
  const bool left = column == 0, right = column == kBlockColumns - 1, top = row == 0, bottom = row == kBlockRows - 1;
  // Two outer sides make a corner, one an edge, none the middle.
  const int sides = left + right + top + bottom;
  m_borderSprite->SetSpriteName(sides == 2 ? "cell_corner" : sides == 1 ? "cell_edge" : "cell_center");
  // The order of the tests settles the corners: bottom left counts as left and gets 90, bottom
  // right counts as bottom and gets 180, top right gets 270, and top left falls through to 0.
  m_borderSprite->GetNode()->SetRotation(left && !top ? 90 : bottom ? 180 : right ? 270 : 0);
}

}  // namespace fk
