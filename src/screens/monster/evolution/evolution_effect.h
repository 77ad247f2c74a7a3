#pragma once

#include "app/tasks/serial_task.h"
#include "ui/framework/windows/scene_effect_base.h"

namespace fk {

class SoundLoadMonitor;
class UIMonsterViewer;
class UISprite3D;

// The places of the spent items in the evolution's effect, for one number of items.
class EvolveMaterialReferenceUI : public Component {
  FK_TYPE(EvolveMaterialReferenceUI);

 public:
  std::vector<Ref<UISprite3D>> materialSprites;
};

// Plays the evolution that has just happened. A touch at its end shows the evolved monster's status, and closing that
// returns to the monster scene.
class EvolutionEffect : public SceneEffectBase {
  FK_TYPE(EvolutionEffect);

 public:
  // The animator's states that the code enters.
  FK_NESTED_ENUM(EvolutionAnimatorState, Invalid, SwitchingState, Evolution_TouchScreen);

  void Open() override;
  using SceneEffectBase::StartSceneEffect;
  void StartSceneEffect(Action onComplete) override;

 private:
  void InitSceneEffectTask(Action done);
  static std::vector<int> GetEvolItemIds(int afterMonsterId);
  void UpdateItemIcon(const std::vector<int>& itemIds);
  void PlayAnimatorState(EvolutionAnimatorState state) { SkipSceneEffect(EnumName(state)); }
  void OnClickSkipButton() { PlayAnimatorState(EvolutionAnimatorState::Evolution_TouchScreen); }
  void OnClickTouchScreen() { OpenEvolveMonsterStatusWindow(); }
  void OpenEvolveMonsterStatusWindow();
  void OnClosedMonsterStatusWindow();

  Ref<UIMonsterViewer> m_beforeMonsterRig, m_afterMonsterRig;
  Ref<SoundLoadMonitor> m_sfxLoadMonitor;
  // Element k is the layout for k + 1 items.
  std::vector<Ref<EvolveMaterialReferenceUI>> m_materialRefObjects;
  float m_beforePlayEffectWait = 1;
  SerialTask m_effectTask{"進化演出"};
};

}  // namespace fk
