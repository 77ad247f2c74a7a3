#pragma once

#include "app/tasks/serial_task.h"
#include "model/monster/monster_model_info.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

class Animator;
class SoundLoadMonitor;
class UICombineResultStatus;
class UITabContents;

// Celebrates a combination, and asks what to do next.
class CombineResultWindow : public UIBase {
  FK_TYPE(CombineResultWindow);

 public:
  enum class SelectedEvent { Invalid, CombineThisMonster, CombineOtherMonster, EvolveThisMonster };
  // The animator's states: the wait, a success and a great success.
  FK_NESTED_ENUM(EffectStateName, TemporaryScene, EnhanceSeikou, EnhanceDaiseikou);

  using UIBase::Open;
  void Open(MonsterModelInfoPtr beforeMonsterInfo);
  void PlayEffectAnimator(EffectStateName state);

  Callback<void(SelectedEvent)> OnSelected;

 private:
  // The contents of m_thisMonsterButtonSwitch.
  enum ThisMonsterButton { kNoButton, kCombineButton, kEvolveButton };

  ThisMonsterButton ButtonFor(const MonsterModelInfo& before, int level) const;
  void StartEffect(bool isCriticalSuccess);
  void OnClickCombineThisMonsterButton() { Choose(SelectedEvent::CombineThisMonster); }
  void OnClickCombineOtherMonsterButton() { Choose(SelectedEvent::CombineOtherMonster); }
  void OnClickEvolveMonsterButton() { Choose(SelectedEvent::EvolveThisMonster); }
  void Choose(SelectedEvent choice);

  Ref<UICombineResultStatus> m_combineResultStatusView;
  Ref<UITabContents> m_thisMonsterButtonSwitch;
  // Whether a monster that has reached its maximum level is offered evolution.
  bool m_isLvMaxEvolve = false;
  Ref<SoundLoadMonitor> m_soundLoadMonitor;
  Ref<Animator> m_effectAnimator;
  float m_waitTime = 1;
  SerialTask m_effectTask{"強化演出タスク"};
};

}  // namespace fk
