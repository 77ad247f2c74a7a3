/*
 * Plays the field's lessons against a simulated room, whose answers drive the same panels as a
 * real block. OnUpdate runs the loading and the simulated join, hides the loading screen, then
 * runs the steps that SetTutorialStates queued. Those steps first rebuild the board for the
 * player's current lesson, then add lessons until m_tutorialId leaves the lesson range. The cell
 * constants tie the lessons together: each route ends where RestoreBoard puts that monster for a
 * later lesson, so changing one means changing the other.
 */
#include "field/scene/field_tutorial_scene_state.h"

#include "app/core/logger.h"
#include "app/state/loading_screen.h"
#include "battle/client/battle_server_mgr.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "field/tutorial/field_tutorial_steps.h"
#include "field/tutorial/tutorial_steps.h"
#include "model/monster/monster_model.h"
#include "screens/monster/field_box/ui_field_monster_box.h"

namespace fk {
namespace {

using enum Define::TutorialID;
using HandMode = TouchHelperIconMgr::Mode;

// The box icons of the player's two monsters.
constexpr int kWalker = 2;
constexpr int kAttacker = 1;

constexpr CellId kStartCell = 54;
constexpr CellId kWalkedToCell = 53;
constexpr CellId kAttackedCell = 36;
constexpr CellId kSurroundedCell = 24;

// Compressed routes: the start, the first step's two cells, each turn, the end.
constexpr CellId kMovePath[] = {kStartCell, kStartCell, 47, 33, 30, 51, kWalkedToCell};
// The attacker starts on the cell that the walker left, passes the walker on 53 and ends on the
// opponent's cell.
constexpr CellId kChainPath[] = {kStartCell, kStartCell, kWalkedToCell, 50, kAttackedCell};
// On a board 7 columns wide, which the legs of these routes fit, this climbs from 50 to 15,
// crosses to 18, comes down to 39 and stops at 37, beside 36, which it passed on the climb. That
// closes a loop around kSurroundedCell.
constexpr CellId kSurroundPath[] = {kWalkedToCell, kWalkedToCell, 52, 50, 15, 18, 39, 37};

// In rates of the screen.
constexpr Vec2 kFirstIconOrigin{0.19f, 0.06f};
constexpr Vec2 kIconSize{0.22f, 0.13f};

constexpr float kHandSlideDuration = 0.25f;
constexpr float kTapPauseSeconds = 0.5f;
constexpr float kDialogPauseSeconds = 1;
constexpr float kWalkPauseSeconds = 3;

FieldMonsterViewPanel* Monsters() { return FieldMonsterViewPanel::instance(); }

// Every cell from corner to corner, sideways first.
std::vector<CellId> CellsAlong(const std::vector<CellId>& corners) {
  // Needs at least one corner. The first corner is already in the list, so its inner loop does
  // nothing.
  std::vector<CellId> cells{corners.front()};
  for (const CellId corner : corners) {
    // Each turn steps one cell from the last one stored and appends it, so the corner itself is
    // included and no cell is stored twice in a row. With 7 columns, the corners 54, 50, 36 give
    // 54, 53, 52, 51, 50, 43, 36.
    for (CellId cell = cells.back(); cell != corner; cells.push_back(cell)) {
      const CellId column = cell % kBlockColumns, cornerColumn = corner % kBlockColumns;
      if (column != cornerColumn) {
        cell = column < cornerColumn ? cell + 1 : cell - 1;
      } else {
        cell = cell < corner ? cell + kBlockColumns : cell - kBlockColumns;
      }
    }
  }
  return cells;
}

}  // namespace

FK_STATE(FieldTutorialSceneState);

void FieldTutorialSceneState::OnEnter() {
  FieldSceneBaseState::OnEnter();
  BattleServerMgr::SetIsTutorial(true);
}

void FieldTutorialSceneState::OnExit() {
  FieldSceneBaseState::OnExit();
  RegisterBattleServerCallbacks(false);
  BattleServerMgr::SetIsTutorial(false);
}

// The mask goes up before the first wait and comes down after the last step, so it spans both the
// loading and the lessons.
Routine FieldTutorialSceneState::OnUpdate() {
  FilterMaskScreen(true);
  co_await RunInitSequence();
  LoadingScreen::instance()->Hide();
  co_await RunTutorial();
  FilterMaskScreen(false);
}

std::vector<Routine> FieldTutorialSceneState::GetInitSequence() {
  // The box is loaded with scrolling off, because UserPlaceBoxMonsterToField computes the icons'
  // places from fixed rates of the screen.
  std::vector<Routine> sequence = GetCommonInitSequence(false);
  sequence.push_back(SimulateJoiningRoom());
  return sequence;
}

Routine FieldTutorialSceneState::SimulateJoiningRoom() {
  Flag joined;
  // The callback keeps its own copy of the flag, which shares its state with the one awaited
  // below. The handlers are bound only after the panels have taken in the room, and the flag is
  // set last.
  BattleServerMgr::ConnectToField("", Bind(this, [this, joined](const RoomInResponse& room) {
                                    m_cellViewPanel->OnJoinRoom(room);
                                    Monsters()->OnJoinRoom(room);
                                    m_treasureViewPanel->OnJoinRoom(room);
                                    RegisterBattleServerCallbacks(true);
                                    joined.Set();
                                  }));
  co_await joined;
}

void FieldTutorialSceneState::RegisterBattleServerCallbacks(bool isEnabled) {
  BattleServerConnection* field = BattleServerMgr::field();
  if (!field) return;
  BattleServerResponse& resp = field->resp;
  if (!isEnabled) {
    resp.onPlacement -= this;
    resp.onMove -= this;
    resp.onNormalBattle -= this;
    resp.onCombinedBattle -= this;
    return;
  }
  resp.onPlacement += Bind(this, &FieldTutorialSceneState::OnPlacement);
  resp.onMove += Bind(this, &FieldTutorialSceneState::OnMove);
  resp.onNormalBattle += Bind(this, &FieldTutorialSceneState::OnNormalBattle);
  resp.onCombinedBattle += Bind(this, &FieldTutorialSceneState::OnCombinedBattle);
}

// Unlike the real field's handler, this one leaves the user model alone, so simulated placements
// don't change the player's own info.
void FieldTutorialSceneState::OnPlacement(const PlacementResponse& resp) {
  Logger::Debug("server resp", "Placement Response");
  Monsters()->OnMonsterPlacementBcast(resp);
  m_cellViewPanel->OnMonsterPlacementBcast(resp);
  m_treasureViewPanel->OnMonsterPlacement(resp);
}

void FieldTutorialSceneState::OnMove(const MoveResponse& resp) {
  Logger::Debug("server resp", "Simulated Move Response");
  Monsters()->OnMonsterMoveBcast(resp);
  m_treasureViewPanel->OnMonsterMove(resp);
  m_cellViewPanel->OnMonsterMove(resp);
}

void FieldTutorialSceneState::OnNormalBattle(const NormalBattleResponse& resp) {
  Logger::Debug("server resp", "Normal Battle Response");
  Monsters()->OnNormalBattleBcast(resp);
  MonsterModel::GetModel()->BattleMonster(resp);
}

void FieldTutorialSceneState::OnCombinedBattle(const CombinedBattleResponse& resp) {
  Logger::Debug("server resp", "Combined Battle Response");
  Monsters()->OnCombinedBattleBcast(resp);
  MonsterModel::GetModel()->BattleMonster(resp);
}

// Queues the steps of the whole visit in advance. The monster box must already have its icons,
// since the placement steps look up their monster when they are constructed.
void FieldTutorialSceneState::SetTutorialStates() {
  AddState<FilterMaskTutorialState>(true, true);
  RestoreBoard();
  AddState<WaitIntervalTutorialState>(kDialogPauseSeconds);
  while (m_tutorialId >= MONSTER_ARRANGEMENT && m_tutorialId <= BATTLE_BOX_FIGHT) AddLesson();
}

// Runs once, for the lesson the visit starts with; later lessons find the board as the previous
// one left it. Starting at BATTLE_CHAIN, for example, puts the walker on 53 and opponents on 24
// and 36. Starting at BATTLE_BOX_FIGHT puts the attacker on 36 in place of that opponent.
void FieldTutorialSceneState::RestoreBoard() {
  const auto place = [this](int iconIndex, CellId cell) {
    AddState<UserMonsterPlacementTutorialState>(*m_uiMonsterBox, iconIndex, cell);
  };
  if (m_tutorialId == MONSTER_MOVE) place(kWalker, kStartCell);
  if (m_tutorialId == BATTLE_CHAIN || m_tutorialId == BATTLE_BOX_FIGHT) place(kWalker, kWalkedToCell);
  if (m_tutorialId == BATTLE_BOX_FIGHT) place(kAttacker, kAttackedCell);
  AddState<NpcPlacementTutorialState>(0, kSurroundedCell);
  if (m_tutorialId <= BATTLE_CHAIN) AddState<NpcPlacementTutorialState>(0, kAttackedCell);
}

void FieldTutorialSceneState::AddLesson() {
  AddState<DialogTutorialState>(m_tutorialId);
  if (m_tutorialId == MONSTER_ARRANGEMENT) {
    UserPlaceBoxMonsterToField(kWalker, kStartCell);
  } else if (m_tutorialId == MONSTER_MOVE) {
    MoveMonster(kMovePath);
  } else if (m_tutorialId == BATTLE_CHAIN) {
    UserPlaceBoxMonsterToField(kAttacker, kStartCell);
    MoveMonster(kChainPath);
  } else {
    MoveMonster(kSurroundPath);
  }
  // Has to move m_tutorialId on: the loop in SetTutorialStates ends only through that, and the
  // check below looks at the new value. The branches above must therefore come first.
  AddProgress();
  if (m_tutorialId == FINISH) {
    AddState<WaitIntervalTutorialState>(kDialogPauseSeconds);
    AddState<DialogTutorialState>(FINISH);
  }
  AddState<ChangeSceneTutorialState>();
}

void FieldTutorialSceneState::UserPlaceBoxMonsterToField(int iconIndex, CellId cellId) {
  // Icons lie in one row, a width apart: index 2 gives x = 0.19 + 2 * 0.22 = 0.63.
  const Vec2 icon = kFirstIconOrigin + Vec2(kIconSize.x * iconIndex, 0);
  AddState<FilterMaskTutorialState>(icon, kIconSize, true, false);
  AddState<TouchAssistIconTutorialState>(HandMode::VIBRATION, TouchHelperIconMgr::kTapDuration, std::vector{icon});
  AddState<MonsterBoxSelectionTutorialState>();
  AddState<WaitIntervalTutorialState>(kTapPauseSeconds);
  // The hole moves to the cell only after the selection step is done, so the player can't tap the
  // board before choosing a monster.
  AddState<FilterMaskTutorialState>(cellId, 1u, true, false);
  AddState<TouchAssistIconTutorialState>(HandMode::VIBRATION, TouchHelperIconMgr::kTapDuration, std::vector{cellId});
  AddState<MonsterPlacementTutorialState>();
  AddState<WaitIntervalTutorialState>(kTapPauseSeconds);
}

void FieldTutorialSceneState::MoveMonster(std::span<const CellId> movePath) {
  std::vector<CellId> corners{movePath.front()};
  // Skips the repeated start and the first step's cell, which lies on the first leg anyway.
  // kMovePath becomes 54, 33, 30, 51, 53. A route needs at least three entries.
  std::ranges::copy(movePath.subspan(3), std::back_inserter(corners));
  AddState<FilterMaskTutorialState>(movePath[1], 1u, true, false);
  AddState<TouchAssistIconTutorialState>(HandMode::MOVE, kHandSlideDuration, corners);
  // The step gets both forms: the compressed route, and every cell along the corners. The hand
  // above needs only the corners.
  AddState<MonsterMoveTutorialState>(std::vector(movePath.begin(), movePath.end()), CellsAlong(corners), 0);
  AddState<WaitIntervalTutorialState>(kWalkPauseSeconds);
}

}  // namespace fk
