/*
 * Plays the evolution as a series of tasks: prepare the models, icons and sounds, wait, then run
 * the animation. Each task has to call its completion action, or the series stops there. The
 * monsters and the result come from EvolutionMonsterModel. Afterwards the status window can be
 * opened, and closing it leads back to the selection of a base.
 */
#include "screens/monster/evolution/evolution_effect.h"

#include "app/tasks/coroutine_util.h"
#include "app/util/format.h"
#include "engine/animation/animator.h"
#include "model/master/growth_master_models.h"
#include "model/monster/evolution_monster_model.h"
#include "screens/monster/menu/monster_scene_state.h"
#include "screens/monster/status/ui_monster_status.h"
#include "ui/framework/loading/sound_load_monitor.h"
#include "ui/framework/rig/ui_monster_viewer.h"
#include "ui/framework/widgets/ui_sprite_3d.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_COMPONENT(EvolveMaterialReferenceUI, Component) { FK_FIELDS(materialSprites); }

FK_COMPONENT(EvolutionEffect, SceneEffectBase) {
  FK_FIELDS(m_beforeMonsterRig, m_afterMonsterRig, m_sfxLoadMonitor, m_materialRefObjects, m_beforePlayEffectWait);
  FK_HANDLERS(OnClickSkipButton, OnClickTouchScreen);
}

void EvolutionEffect::Open() {
  SceneEffectBase::Open();
  m_effectTask.SetIsDebugLog(true);
  // Empties the queue first, so opening again does not add the steps to those of an earlier run.
  m_effectTask.ClearTask();
  m_effectTask.AddTask("シーンエフェクトの初期化タスク", Bind(this, &EvolutionEffect::InitSceneEffectTask));
  m_effectTask.AddTask("演出前のウェイト", CoroutineUtil::WaitCoroutine(m_beforePlayEffectWait, nullptr));
  m_effectTask.AddTask("シーンエフェクト再生", Bind(this, [this](Action done) { StartSceneEffect(done); }));
  m_effectTask.ExecTask(this);
}

void EvolutionEffect::StartSceneEffect(Action onComplete) {
  // With no animator there is nothing to wait for, so the task completes at once and does not hold
  // up the series.
  if (!m_mainAnimator) return onComplete();
  PlayAnimatorState(EvolutionAnimatorState::SwitchingState);
  m_onCompleteAnimation = std::move(onComplete);
  StartRoutine(
      CoroutineUtil::WaitTriggerCoroutine(Bind(this, [this] { return m_isEndSceneEffect; }), m_onCompleteAnimation));
}

void EvolutionEffect::InitSceneEffectTask(Action done) {
  const auto model = EvolutionMonsterModel::GetModel();
  if (m_beforeMonsterRig) m_beforeMonsterRig->SetModel(model->BeforeEvolveMonsterData());
  // Without a received result, the evolved model and the item icons stay as they are, but the
  // sounds are still loaded and the series goes on.
  if (const auto& result = model->LastReceivedEvolutionData()) {
    if (m_afterMonsterRig) m_afterMonsterRig->SetModel(result->EvolvedMonster.MonsterId);
    UpdateItemIcon(GetEvolItemIds(result->EvolvedMonster.MonsterId));
  }
  // The same action serves both callbacks, so either one moves the series on to the wait.
  m_sfxLoadMonitor->LoadSounds(done, done);
}

// The items are listed under the evolved species, so the id after evolution is needed here. An
// unknown species gives an empty list.
std::vector<int> EvolutionEffect::GetEvolItemIds(int afterMonsterId) {
  std::vector<int> itemIds;
  if (const auto species = MonsterMasterModel::GetModel()->GetData(afterMonsterId)) {
    for (const auto& row : EvolItemMasterModel::GetModel()->GetEvolItems(species->MstEvolItemsId)) {
      itemIds.push_back(row->ItemId);
    }
  }
  return itemIds;
}

// For a number of items that has no layout, the effect plays without them.
void EvolutionEffect::UpdateItemIcon(const std::vector<int>& itemIds) {
  // Set before the early return, so the animator knows the number of items even when there is no
  // layout for it.
  if (m_mainAnimator) m_mainAnimator->SetInteger("StateParam", static_cast<int>(itemIds.size()));
  if (itemIds.empty() || itemIds.size() > m_materialRefObjects.size()) return;
  // Layouts are ordered by item count starting from one: three items use index 2. Fewer sprites
  // than items leave the remaining items without an icon.
  const auto& sprites = m_materialRefObjects[itemIds.size() - 1]->materialSprites;
  for (size_t i = 0; i < std::min(itemIds.size(), sprites.size()); ++i) {
    if (sprites[i]) sprites[i]->SetSpriteName(Format("icon_item_{0}", itemIds[i]));
  }
}

void EvolutionEffect::OpenEvolveMonsterStatusWindow() {
  const auto open = [this](UIMonsterStatus* status) {
    // If the window could not be created, nothing would ever close, so the scene change is made
    // directly.
    if (!status) return OnClosedMonsterStatusWindow();
    status->SetMonster(EvolutionMonsterModel::GetModel()->SelectedBaseMonster());
    status->Open();
    status->OnClosedAction += Bind(this, &EvolutionEffect::OnClosedMonsterStatusWindow);
  };
  UIManager::CreateUI<UIMonsterStatus>(ResourceId::MonsterStatus, Bind(this, open));
}

void EvolutionEffect::OnClosedMonsterStatusWindow() {
  MonsterSceneState::EnterAt(ResourceId::EvolutionBaseSelectWindow);
}

}  // namespace fk
