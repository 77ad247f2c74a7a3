/*
 * Runs a visit to a real block: it connects to the battle server, fills the board, monster and
 * treasure panels from the room it joins, then passes each broadcast on to those panels and to the
 * player's models. The entry sequence does the common loading first, joins the room next and shows
 * the start banner last, because the join handler uses panels that must exist by then. m_join
 * records how far the join has come and decides whether a change of network may reconnect.
 * Leaving, pausing and reconnecting all drop the current connection first.
 */
#include "field/scene/field_scene_state.h"

#include <stdexcept>

#include "app/bundles/asset_bundle_manager.h"
#include "battle/client/battle_server_mgr.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "field/scene/block_clear.h"
#include "field/scene/block_start_effect.h"
#include "model/account/user_model.h"
#include "model/field/block_mission_model.h"
#include "model/field/field_cell_model.h"
#include "model/home/home_top_model.h"
#include "model/monster/monster_model.h"

namespace fk {
namespace {

constexpr Vec2 kBlockStartPosition{0, 75};

FieldMonsterViewPanel* Monsters() { return FieldMonsterViewPanel::instance(); }
std::string PlayingBlockId() { return UserModel::GetModel()->PlayingBlockId(); }

}  // namespace

FK_STATE(FieldSceneState);

void FieldSceneState::OnExit() {
  // However the player leaves, no connection of this block may serve the next one.
  BattleServerMgr::DisconnectField();
  // Back to the start, so that on the next visit a network change is ignored until that visit's
  // own entry sequence has asked to join.
  m_join = Join::NotAsked;
  FieldSceneBaseState::OnExit();
  RegisterBattleServerCallbacks(false);
}

// A pause drops the connection, and the resume doesn't rejoin the block: it goes to the home
// scene, so the player enters again through the full sequence.
void FieldSceneState::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) return BattleServerMgr::DisconnectField();
  fsm()->ChangeScene(Define::Scene::HOME);
}

void FieldSceneState::SetTutorialStates() { throw std::logic_error("A real field has no tutorial steps"); }

std::vector<Routine> FieldSceneState::GetInitSequence() {
  std::vector<Routine> sequence = GetCommonInitSequence(true);
  sequence.push_back(ConnectAndJoinRoom());
  sequence.push_back(PlayBlockStartEffect());
  return sequence;
}

void FieldSceneState::RegisterCallbacks(bool isEnabled) {
  FieldSceneBaseState::RegisterCallbacks(isEnabled);
  if (isEnabled) {
    fsm()->onNetworkChange += Bind(this, &FieldSceneState::OnNetworkChange);
  } else {
    fsm()->onNetworkChange -= this;
    // Bound in OnJoinRoom rather than in the branch above, because the music follows the leader
    // only once a room has been joined. It is dropped here with the rest.
    FieldCellModel::GetModel()->OnWinningInfluenceChanged -= this;
  }
}

// Whichever connection is answered first ends the wait.
Routine FieldSceneState::ConnectAndJoinRoom() {
  // Set before connecting, so that an answer given during the call isn't overwritten and the wait
  // below can't hang on it.
  m_join = Join::Asked;
  Connect();
  co_await Until([this] { return m_join == Join::Answered; });
}

void FieldSceneState::Connect() {
  BattleServerMgr::ConnectToField(PlayingBlockId(), Bind(this, &FieldSceneState::OnJoinRoom));
}

// Runs for the first join and again after each reconnect, so everything here has to bear being
// repeated.
void FieldSceneState::OnJoinRoom(const RoomInResponse& room) {
  // Set before the status is checked: a refused join also ends the wait in ConnectAndJoinRoom, and
  // the sequence goes on with the panels unfilled.
  m_join = Join::Answered;
  if (room.Status != eRoomInStatus::eROOM_IN_SUCCESS) return;
  RegisterBattleServerCallbacks(true);

  const auto cells = FieldCellModel::GetModel();
  // Unbound while the board takes in the room, and bound again afterwards. Leader changes during
  // the filling don't touch the music, which is set once from the final state, and a second join
  // doesn't leave two subscriptions.
  cells->OnWinningInfluenceChanged -= this;
  m_cellViewPanel->OnJoinRoom(room);
  cells->OnWinningInfluenceChanged += Bind(this, [this](eInfluenceType leader) { UpdateBgm(leader); });
  UpdateBgm(cells->WinningInfluence());

  Monsters()->OnJoinRoom(room);
  m_treasureViewPanel->OnJoinRoom(room);
  for (const UserInfo& user : room.Users) UserModel::GetModel()->UpdateSelfBlockPoint(user);
}

Routine FieldSceneState::PlayBlockStartEffect() {
  Result<TemplatePtr> loaded;
  AssetBundleManager::LoadAsset<Template>("eff_block_start", "eff_block_start", loaded.Setter());
  const TemplatePtr asset = co_await loaded;
  // The banner is decoration: without its asset the sequence simply goes on.
  if (!asset) co_return;
  Node* holder = Node::Create("BlockStart", m_uiRootField);
  holder->SetPosition(kBlockStartPosition);
  auto* banner = asset->Instantiate<BlockStartEffect>(holder);
  const std::vector<HomeTopModelBlockInfo>& blocks = HomeTopModel::GetModel()->HomeTopInfo().Blocks;
  const auto block = std::ranges::find(blocks, PlayingBlockId(), &HomeTopModelBlockInfo::BlockId);
  // A block that isn't in the home screen's list leaves the banner created but not played.
  if (block != blocks.end()) banner->Play(block->IsComplete);
}

void FieldSceneState::OnNetworkChange(NetworkReachability status) {
  if (status == NetworkReachability::NotReachable) return fsm()->CreateReturnToTitleWindow();
  // Until the entry sequence has come that far, the join is left to it.
  if (m_join == Join::NotAsked) return;
  // Also taken while the first join is still unanswered. The wait in ConnectAndJoinRoom watches
  // m_join and not one particular connection, so the answer to this new request ends it too.
  BattleServerMgr::DisconnectField();
  Connect();
}

// Handlers are removed by owner, and there are three owners: this state, the monster panel and the
// treasure panel. A new event needs a line in both halves with the same owner, or it stays bound
// after the visit.
void FieldSceneState::RegisterBattleServerCallbacks(bool isEnabled) {
  BattleServerConnection* field = BattleServerMgr::field();
  if (!field || !m_treasureViewPanel) return;
  BattleServerResponse& resp = field->resp;
  TreasureViewPanel* treasures = m_treasureViewPanel;
  if (!isEnabled) {
    resp.onOtherUserLeave -= Monsters();
    resp.onComeHome -= this;
    resp.onPlacement -= this;
    resp.onMove -= this;
    resp.onNormalBattle -= this;
    resp.onCombinedBattle -= this;
    resp.onSpawnTreasure -= treasures;
    resp.onUseItem -= Monsters();
    resp.onGetTreasure -= treasures;
    resp.onBlockComplete -= this;
    resp.onMonsterParamChange -= Monsters();
    return;
  }
  resp.onOtherUserLeave += Bind(Monsters(), &FieldMonsterViewPanel::OnOtherUserLeave);
  resp.onComeHome += Bind(this, &FieldSceneState::OnMonsterComeHomeBcast);
  resp.onPlacement += Bind(this, &FieldSceneState::OnMonsterPlacementBcast);
  resp.onMove += Bind(this, &FieldSceneState::OnMonsterMoveBcast);
  resp.onNormalBattle += Bind(this, &FieldSceneState::OnNormalBattleBcast);
  resp.onCombinedBattle += Bind(this, &FieldSceneState::OnCombinedBattleBcast);
  resp.onSpawnTreasure += Bind(treasures, &TreasureViewPanel::OnSpawnTreasureBcast);
  resp.onUseItem += Bind(Monsters(), &FieldMonsterViewPanel::OnUseItem);
  resp.onGetTreasure += Bind(treasures, &TreasureViewPanel::OnGetTreasure);
  resp.onBlockComplete += Bind(this, &FieldSceneState::OnBlockComplete);
  resp.onMonsterParamChange += Bind(Monsters(), &FieldMonsterViewPanel::OnMonsterParamChanged);
}

void FieldSceneState::OnMonsterComeHomeBcast(const ComeHomeResponse& resp) {
  // The view is null when that monster isn't on this field. The panels are then skipped, but the
  // user's info is still updated.
  if (FieldMonsterView* view = Monsters()->GetUserMonster(resp.rawData.User.Userid, resp.rawData.Monster.Monsterid)) {
    Monsters()->OnMonsterComeHomeBcast(view);
    m_cellViewPanel->OnMonsterComeHomeBcast(view);
  }
  UserModel::GetModel()->UpdateSelfInfo(resp.rawData.User);
}

void FieldSceneState::OnMonsterPlacementBcast(const PlacementResponse& resp) {
  m_cellViewPanel->OnMonsterPlacementBcast(resp);
  m_treasureViewPanel->OnMonsterPlacement(resp);
  Monsters()->OnMonsterPlacementBcast(resp);
  UserModel::GetModel()->UpdateSelfInfo(resp.rawData.User);
  // The lookup finds something only for a monster in the player's own model, so a placement by
  // somebody else changes the panels and no block id.
  if (const auto own = MonsterModel::GetModel()->GetMonsterInfo(static_cast<int>(resp.rawData.Monster.Monsterid))) {
    own->UpdateBlockId(PlayingBlockId());
  }
}

void FieldSceneState::OnMonsterMoveBcast(const MoveResponse& resp) {
  Monsters()->OnMonsterMoveBcast(resp);
  m_treasureViewPanel->OnMonsterMove(resp);
  m_cellViewPanel->OnMonsterMove(resp);
  UserModel::GetModel()->UpdateSelfInfo(resp.rawData.User);
}

void FieldSceneState::OnNormalBattleBcast(const NormalBattleResponse& resp) {
  Monsters()->OnNormalBattleBcast(resp);
  MonsterModel::GetModel()->BattleMonster(resp);
  // A normal battle carries a list of users, whereas a combined battle below carries a single one;
  // the points of each are handed to the user model.
  for (const UserInfo& user : resp.rawData.Users) UserModel::GetModel()->UpdateSelfBlockPoint(user);
}

void FieldSceneState::OnCombinedBattleBcast(const CombinedBattleResponse& resp) {
  Monsters()->OnCombinedBattleBcast(resp);
  MonsterModel::GetModel()->BattleMonster(resp);
  UserModel::GetModel()->UpdateSelfBlockPoint(resp.rawData.User);
}

void FieldSceneState::OnBlockComplete(const BlockCompletedResponse& resp) {
  BlockMissionModel::GetModel()->UpdateBlockMissionModelInfo(resp);
  BlockMissionModel::GetModel()->Refresh();
  BlockClear::instance()->Play();
}

}  // namespace fk
