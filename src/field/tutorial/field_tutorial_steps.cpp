/*
 * Steps that either set up the tutorial's board or wait for the player to act on it. Begin sends a
 * request or binds a handler to the connection's broadcasts, and the step ends when the answer
 * calls SetDone; only the box selection is polled, in Update. The steps share the selected monster
 * in MonsterModel, so a step that ends a placement clears it for the next.
 */
#include "field/tutorial/field_tutorial_steps.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/state/game_state_mgr.h"
#include "battle/client/battle_server_mgr.h"
#include "field/board/route.h"
#include "field/board/territory_mgr.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/tutorial/touch_helper_icon_mgr.h"
#include "field/tutorial/tutorial_settings.h"
#include "model/monster/monster_model.h"
#include "screens/monster/field_box/ui_field_monster_box.h"
#include "ui/framework/icons/ui_field_monster_box_icon.h"

namespace fk {
namespace {

// The field must be connected before a step calls this.
BattleServerResponse& Broadcasts() { return BattleServerMgr::field()->resp; }

}  // namespace

void MonsterBoxSelectionTutorialState::Update() {
  if (MonsterModel::GetModel()->SelectedMonster()) SetDone();
}

void MonsterPlacementTutorialState::Begin() {
  Broadcasts().onPlacement += Bind(this, [this](const PlacementResponse&) {
    TouchHelperIconMgr::instance()->Stop();
    // Without this, the next MonsterBoxSelectionTutorialState would find the old selection and
    // finish before the player taps anything.
    MonsterModel::GetModel()->SetSelectedMonster(nullptr);
    Broadcasts().onPlacement -= this;
    SetDone();
  });
}

UserMonsterPlacementTutorialState::UserMonsterPlacementTutorialState(const UIFieldMonsterBox& box, int monsterIndex,
                                                                     CellId cellId)
    : m_monster(box.monsterIcons().at(monsterIndex)->MonsterInfo()), m_cellId(cellId) {}

void UserMonsterPlacementTutorialState::Begin() {
  MonsterModel::GetModel()->SetSelectedMonster(m_monster);
  BattleServerMgr::RequestPlacement(*m_monster, m_cellId, false, Bind(this, [this](const PlacementResponse& resp) {
    MonsterModel::GetModel()->PlacementMonster(resp.rawData.Monster);
    MonsterModel::GetModel()->SetSelectedMonster(nullptr);
    SetDone();
  }));
}

void NpcPlacementTutorialState::Begin() { Dispatcher::Start(this, Place()); }

Routine NpcPlacementTutorialState::Place() {
  Result<std::shared_ptr<TutorialFieldSettings>> loading;
  AssetBundleManager::LoadAsset<TutorialFieldSettings>("tutorial_field_settings", "TutorialFieldSettings",
                                                       loading.Setter());
  const std::shared_ptr<TutorialFieldSettings> settings = co_await loading;
  // Without the settings the step isn't marked done; the player is offered the way back to the
  // title instead.
  if (!settings) co_return GameStateMgr::instance()->CreateReturnToTitleWindow();

  const auto onPlaced = [this](const PlacementResponse& resp) {
    MonsterModel::GetModel()->PlacementMonster(resp.rawData.Monster);
    SetDone();
  };
  BattleServerMgr::RequestPlacementTutorial(settings->npcMonsters.at(m_npcMonsterIndex).MonsterMasterId, m_cellId, true,
                                            Bind(this, onPlaced));
}

void MonsterMoveTutorialState::Begin() {
  // Cleared here because the step can begin again after a wrong route.
  m_isFail = false;
  BattleServerMgr::SetupExpectedMove(m_expectedMovePath, m_handMovePath,
                                     Bind(this, &MonsterMoveTutorialState::OnWrongMove));
  Broadcasts().onMove += Bind(this, [this](const MoveResponse& resp) {
    TouchHelperIconMgr::instance()->Stop();
    // A walk is reported cell by cell. Only the report whose target is also the route's end
    // finishes the step; on kChainPath that is the one arriving at 36.
    if (resp.rawData.Tocellid != resp.rawData.Endcellid) return;
    Broadcasts().onMove -= this;
    SetDone();
  });
}

void MonsterMoveTutorialState::OnWrongMove(uint32_t monsterId) {
  m_isFail = true;
  // Unbound because Begin binds again on a retry, which would otherwise leave two handlers. The
  // drawn route and the territory are wiped, so the retry starts from a clean board.
  Broadcasts().onMove -= this;
  if (FieldMonsterView* view = FieldMonsterViewPanel::instance()->GetMonsterForId(monsterId)) view->route->Reset();
  TerritoryMgr::instance()->RemoveAll();
}

void NormalBattleTutorialState::Begin() {
  Broadcasts().onNormalBattle += Bind(this, [this](const NormalBattleResponse&) { SetDone(); });
}

void CombinedBattleTutorialState::Begin() {
  Broadcasts().onCombinedBattle += Bind(this, [this](const CombinedBattleResponse&) { SetDone(); });
}

}  // namespace fk
