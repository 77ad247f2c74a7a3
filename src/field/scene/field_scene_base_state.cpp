/*
 * Brings up the field scene and takes it down again. OnEnter loads the sounds and fixes the block
 * being played; OnUpdate then awaits the steps of the init sequence one by one and hides the
 * loading screen after the last. Asset loads share m_loadRequestCount, which the steps wait on, so
 * a failed load holds the loading screen in place. OnExit undoes the callbacks, sounds and block
 * id.
 */
#include "field/scene/field_scene_base_state.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "app/state/loading_screen.h"
#include "field/board/cell_view_panel.h"
#include "field/board/empty_cell_input.h"
#include "field/board/user_route_input.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "model/account/user_model.h"
#include "model/map/navi_model.h"
#include "model/monster/monster_model.h"
#include "screens/monster/field_box/ui_field_monster_box.h"
#include "ui/framework/map/ui_map_viewer.h"
#include "ui/framework/windows/ui_manager.h"
#include "ui/framework/windows/ui_root_manager.h"

namespace fk {
namespace {

using enum Define::Sound;

// Every sound that the field plays, its two musics among them, so that none is read from its bundle mid-battle.
constexpr Define::Sound kFieldSounds[] = {FieldWinning,
                                          FieldLosing,
                                          AllyWinning,
                                          EnemyWinning,
                                          FieldEntry,
                                          MonsterPlacement,
                                          MonsterComeHome,
                                          DrawRoute,
                                          DrawRouteOverAlly,
                                          DrawRouteOverEnemy,
                                          SmallKakomiAttack,
                                          MediumKakomiAttack,
                                          LargeKakomiAttack,
                                          FinishDrawingRoute,
                                          Move,
                                          MoveOverAlly,
                                          GetCoin,
                                          NormalAttack,
                                          CriticalAttack,
                                          NormalDamage,
                                          CriticalDamage,
                                          SkillBuff,
                                          SkillDebuff,
                                          LevelUp,
                                          Death,
                                          FireAttack,
                                          WaterAttack,
                                          WindAttack,
                                          LightAttack,
                                          DarkAttack,
                                          TreasureSpawnOnField,
                                          EggSpawnOnField,
                                          PickupItemOnField};

}  // namespace

void FieldSceneBaseState::OnEnter() {
  TutorialSceneState::OnEnter();
  for (const Define::Sound sound : kFieldSounds) AudioManager::Load(sound);
  // Needed before the init sequence, whose first common step asks for the centre of the playing
  // block.
  UserModel::GetModel()->ApplyPlayingBlockId();
  // A failed load of an earlier visit stays counted, and LoadUIRootField would then wait forever
  // for zero.
  m_loadRequestCount = 0;
}

void FieldSceneBaseState::OnExit() {
  // Leaving a state that is not active must not unload the sounds or reset the block id.
  if (!isActive()) return;
  TutorialSceneState::OnExit();
  RegisterCallbacks(false);
  for (const Define::Sound sound : kFieldSounds) AudioManager::Unload(sound);
  UserModel::GetModel()->ResetPlayingBlockId();
}

Routine FieldSceneBaseState::OnUpdate() {
  co_await RunInitSequence();
  LoadingScreen::instance()->Hide();
}

void FieldSceneBaseState::RegisterCallbacks(bool isEnabled) {
  // The input panel is set in SetUpUIRoot. An exit before that has registered nothing, so there is
  // nothing to undo.
  if (!m_emptyCellInputPanel) return;
  FieldMonsterViewPanel* monsters = FieldMonsterViewPanel::instance();
  if (isEnabled) {
    m_emptyCellInputPanel->onTouchStart += Bind(monsters, &FieldMonsterViewPanel::PlaceMonsterOnField);
    // Bound to m_cellViewPanel rather than to this state, because the removal below names that
    // panel as the owner. Owner and removal must stay the same object, here and for onTouchStart.
    monsters->onMoved +=
        Bind(m_cellViewPanel, [this](const MonsterInfo& info, const ClientMoveInfo& move, bool isOnAlly) {
          m_cellViewPanel->OnMonsterMove(info, move, isOnAlly);
        });
  } else {
    m_emptyCellInputPanel->onTouchStart -= monsters;
    monsters->onMoved -= m_cellViewPanel;
  }
}

// The order matters. SetUpUIRoot, run by the second step, reads the block centre that the first
// one fetched, and InitFieldEffects places the block-clear effect under the root which SetUpUIRoot
// made.
std::vector<Routine> FieldSceneBaseState::GetCommonInitSequence(bool isEnableBoxScrollView) {
  std::vector<Routine> sequence;
  sequence.push_back(RequestBlockCenter());
  sequence.push_back(LoadUIRootField());
  sequence.push_back(LoadFieldHeader());
  sequence.push_back(LoadFieldMonsterBox(isEnableBoxScrollView));
  sequence.push_back(RefreshMonsterList());
  sequence.push_back(InitFieldEffects());
  return sequence;
}

Routine FieldSceneBaseState::RunInitSequence() {
  // The vector lives until the loop ends, across each suspension. A step starts its wait only
  // after the one before has finished.
  for (Routine& routine : GetInitSequence()) co_await std::move(routine);
}

void FieldSceneBaseState::UpdateBgm(eInfluenceType winningInfluence) {
  // There is no neutral case: if the winning influence is not the player's own, whatever it is,
  // the losing pair of sounds plays.
  const bool isWinning = static_cast<int>(winningInfluence) == UserModel::GetModel()->Self()->InfluenceId;
  AudioManager::Play(isWinning ? FieldWinning : FieldLosing);
  AudioManager::Play(isWinning ? AllyWinning : EnemyWinning);
}

Routine FieldSceneBaseState::RequestBlockCenter() {
  Flag answered;
  // The setter is the callback of the request, so the sequence stands still here until the model
  // reports back.
  NaviModel::GetModel()->RequestBlockCenter(UserModel::GetModel()->PlayingBlockId(), answered.Setter());
  co_await answered;
}

Routine FieldSceneBaseState::LoadUIRootField() {
  LoadCounted<Template>("uirootfield", "UIRootField", [this](const TemplatePtr& asset) { SetUpUIRoot(*asset); });
  // LoadCounted lowers the count only after SetUpUIRoot has returned, so the steps that follow
  // find the root and its panels ready.
  co_await Until([this] { return m_loadRequestCount == 0; });
}

void FieldSceneBaseState::SetUpUIRoot(const Template& asset) {
  // First, because the input panels and the map are looked up among the children of this new root.
  m_uiRootField = asset.Instantiate(UIRootManager::instance()->GetRootObject(Define::UI::RootType::Default));
  m_cellViewPanel = CellViewPanel::instance();
  m_cellViewPanel->ResetTutorialEffects();
  FieldMonsterViewPanel::instance()->Init(m_uiRootField->GetInChildren<UserRouteInput>());
  m_treasureViewPanel = TreasureViewPanel::instance();
  m_emptyCellInputPanel = m_uiRootField->GetInChildren<EmptyCellInput>();
  m_fieldMapPanel = m_uiRootField->GetInChildren<UIMapViewer>();
  const NaviModelBlockCenterInfo& center = NaviModel::GetModel()->BlockCenterInfo();
  m_fieldMapPanel->DisplayMap(Define::Map::BATTLE_FIELD_MAP_ZOOM, center.Longitude, center.Latitude,
                              Define::Block::HEIGHT_METERS);
  // Last, because it does nothing while m_emptyCellInputPanel is null and binds to
  // m_cellViewPanel, both set above.
  RegisterCallbacks(true);
}

Routine FieldSceneBaseState::LoadFieldHeader() {
  const Ref<UIBase> header = co_await UIManager::CreateUI(ResourceId::FieldHeader);
  // Unlike a counted asset, a header that could not be created does not stop the sequence.
  if (header) header->Open();
}

Routine FieldSceneBaseState::LoadFieldMonsterBox(bool isEnableBoxScrollView) {
  m_uiMonsterBox = co_await UIManager::CreateUI<UIFieldMonsterBox>(ResourceId::FieldMonsterBox);
  // The field also opens without the box, so m_uiMonsterBox can be null after this step.
  if (!m_uiMonsterBox) co_return;
  m_uiMonsterBox->Open();
  m_uiMonsterBox->EnableScrollView(isEnableBoxScrollView);
}

Routine FieldSceneBaseState::RefreshMonsterList() {
  Flag listed;
  MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
  co_await listed;
}

Routine FieldSceneBaseState::InitFieldEffects() {
  // The loads are started together, not one after another, and the single wait at the end covers
  // them.
  for (const auto& row : RigEffectTable()) LoadAndInitRigEffect(row);
  for (const auto& row : PrefabEffectTable()) LoadAndInitPrefabEffect(row);
  LoadCounted<Template>("eff_block_clear", "eff_block_clear",
                        [this](const TemplatePtr& asset) { asset->Instantiate(m_uiRootField); });
  co_await Until([this] { return !IsLoading(); });
}

void FieldSceneBaseState::LoadAndInitRigEffect(const EffectRow<Define::Effect::Rig>& row) {
  // Captures a copy of the row, since the callback can run after this function has returned.
  LoadCounted<SkeletonData>(row.bundle, row.asset, [row](SkeletonDataPtr data) {
    EffectMgr::instance()->InitRigEffect(row.panelName, row.kind, std::move(data), row.depth, row.sortingLayer);
  });
}

void FieldSceneBaseState::LoadAndInitPrefabEffect(const EffectRow<Define::Effect::Prefab>& row) {
  LoadCounted<Template>(row.bundle, row.asset, [row](TemplatePtr prefab) {
    EffectMgr::instance()->InitPrefabEffect(row.panelName, row.kind, std::move(prefab), row.depth, row.sortingLayer,
                                            row.sortOrder);
  });
}

// A field cannot be shown without any one of its assets, so a failed load stays counted and offers the way out.
template <class Asset, class Use>
void FieldSceneBaseState::LoadCounted(const std::string& bundle, const std::string& asset, Use use) {
  // Counted before the load begins, so that a callback which comes at once cannot take the count
  // below zero. If one of three loads fails, the count stops at 1 and the waiting step never goes
  // on.
  ++m_loadRequestCount;
  AssetBundleManager::LoadAsset<Asset>(bundle, asset, Bind(this, [this, use](std::shared_ptr<Asset> loaded) {
                                         if (!loaded) return fsm()->CreateReturnToTitleWindow();
                                         // Used first, counted down second: a count of zero means
                                         // that the assets are set up, not merely loaded.
                                         use(std::move(loaded));
                                         --m_loadRequestCount;
                                       }));
}

// Wider than the count alone: it also holds while AssetBundleManager is busy with loads that this
// state did not count.
bool FieldSceneBaseState::IsLoading() const { return AssetBundleManager::IsLoading() || m_loadRequestCount > 0; }

}  // namespace fk
