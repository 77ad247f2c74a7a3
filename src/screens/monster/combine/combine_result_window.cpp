/*
 * Plays the outcome of a combination and reports what the player wants next. Open shows the state
 * before, chooses the button for this monster from the level reached, and queues the effect. The
 * queue loads sounds, waits and only then plays the animation and moves the status view on. A
 * choice goes to OnSelected, and the window closes after it.
 */
#include "screens/monster/combine/combine_result_window.h"

#include "app/tasks/coroutine_util.h"
#include "engine/animation/animator.h"
#include "model/monster/combine_monster_model.h"
#include "screens/monster/combine/ui_combine_result_status.h"
#include "ui/framework/loading/sound_load_monitor.h"
#include "ui/framework/widgets/ui_tab_contents.h"

namespace fk {

FK_COMPONENT(CombineResultWindow, UIBase) {
  FK_FIELDS(m_combineResultStatusView, m_thisMonsterButtonSwitch, m_isLvMaxEvolve, m_soundLoadMonitor, m_effectAnimator,
            m_waitTime);
  FK_HANDLERS(OnClickCombineThisMonsterButton, OnClickCombineOtherMonsterButton, OnClickEvolveMonsterButton);
}

void CombineResultWindow::Open(MonsterModelInfoPtr beforeMonsterInfo) {
  UIBase::Open();
  m_combineResultStatusView->InitializeUI(beforeMonsterInfo);
  PlayEffectAnimator(EffectStateName::TemporaryScene);

  const auto& result = CombineMonsterModel::GetModel()->LastReceivedCombineData();
  // Without a result the window stays in its temporary state: no button is chosen and no effect
  // starts.
  if (!result) return Log::Error("強化結果がありません。");
  if (m_thisMonsterButtonSwitch) {
    m_thisMonsterButtonSwitch->UpdateTabContents(ButtonFor(*beforeMonsterInfo, result->CombinedMonster.Level));
  }
  StartEffect(result->IsCriticalSuccess);
}

// The enumerator's name is the animator's state name, so renaming one without the other breaks the
// animation.
void CombineResultWindow::PlayEffectAnimator(EffectStateName state) { m_effectAnimator->Play(EnumName(state)); }

CombineResultWindow::ThisMonsterButton CombineResultWindow::ButtonFor(const MonsterModelInfo& before, int level) const {
  // With a MaxLevel of 50, reaching 49 gives the combine button; reaching 50 gives evolve or no
  // button, depending on m_isLvMaxEvolve. A monster without master data keeps the combine button.
  if (!before.Master() || level < before.Master()->MaxLevel) return kCombineButton;
  return m_isLvMaxEvolve ? kEvolveButton : kNoButton;
}

void CombineResultWindow::StartEffect(bool isCriticalSuccess) {
  const auto play = [this, isCriticalSuccess](Action done) {
    PlayEffectAnimator(isCriticalSuccess ? EffectStateName::EnhanceDaiseikou : EffectStateName::EnhanceSeikou);
    // Held back until the animation starts, so that the new status is not given away during the
    // loading and the wait.
    m_combineResultStatusView->UpdateCombinePreview();
    done();
  };
  m_effectTask.SetIsDebugLog(true);
  m_effectTask.ClearTask();
  m_effectTask.AddTask("効果音読み込み",
                       Bind(this, [this](Action done) { m_soundLoadMonitor->LoadSounds(done, done); }));
  m_effectTask.AddTask("演出前待機", CoroutineUtil::WaitCoroutine(m_waitTime, nullptr));
  m_effectTask.AddTask("演出再生", Bind(this, play));
  m_effectTask.ExecTask(this, [] { Log::Info("completed task"); });
}

void CombineResultWindow::Choose(SelectedEvent choice) {
  // Stops a second tap from reporting another choice while the window closes.
  if (IsClosing()) return;
  OnSelected(choice);
  Close();
}

}  // namespace fk
