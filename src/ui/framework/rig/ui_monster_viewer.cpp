/*
 * Hides the model, loads the skeleton data for a monster, then shows the model and starts it
 * looping. Each request renews the lifetime that the load's callback is bound to, so an earlier
 * load that finishes late no longer reaches Show.
 */
#include "ui/framework/rig/ui_monster_viewer.h"

#include "app/bundles/asset_bundle_manager.h"
#include "engine/api.h"
#include "model/master/monster_master_model.h"

namespace fk {

FK_COMPONENT(UIMonsterViewer, Component) { FK_FIELDS(m_monsterModel); }

void UIMonsterViewer::SetModel(int mstMonsterId) { SetModel(MonsterMasterModel::GetModel()->GetData(mstMonsterId)); }

void UIMonsterViewer::SetModel(const std::shared_ptr<MonsterData>& monsterData) {
  if (!monsterData || !m_monsterModel) return;
  m_monsterModel->GetNode()->SetActive(false);
  m_loading.Renew();
  AssetBundleManager::LoadAsset<SkeletonData>(
      monsterData->ModelName + "_1024", monsterData->ModelName + "_SkeletonData",
      Bind(&m_loading, [this](SkeletonDataPtr data) { Show(std::move(data)); }));
}

void UIMonsterViewer::Show(SkeletonDataPtr data) {
  if (!data || !m_monsterModel) return;
  m_monsterModel->GetNode()->SetActive(true);
  m_monsterModel->Init(std::move(data));
  AnimationState& state = m_monsterModel->skeletonAnimation->State();
  // Asks the state directly rather than through PlayAnimation, so a rig without the first
  // animation falls back to the second with no error logged.
  if (!state.SetAnimation("animation", true)) state.SetAnimation("idle", true);
}

}  // namespace fk
