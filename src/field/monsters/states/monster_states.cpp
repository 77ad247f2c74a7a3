/*
 * Drives how a monster appears, stands, goes home and dies, as states of its view. Entering a
 * state starts its animation and effects, and the end of the fall, the homecoming or the death
 * moves the view on, to rest or out of the field. The exits of the spawn and death states complete
 * what an interrupted animation left open, but only while the view is still valid.
 */
#include "field/monsters/states/monster_states.h"

#include "app/audio/audio_manager.h"
#include "field/board/cell_view_panel.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/effects/effect_mgr.h"

namespace fk {
namespace {

using Define::Effect::Prefab;

constexpr float kFadeInSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.8f;

}  // namespace

FK_STATE(MonsterInactiveState);
FK_STATE(MonsterSpawnState);
FK_STATE(MonsterIdleState);
FK_STATE(MonsterComeHomeState);
FK_STATE(MonsterDeathState);

void MonsterSpawnState::OnEnter() {
  MonsterState::OnEnter();
  FieldMonsterView* view = fsm();
  view->ui->Hide();
  // Read before the node is moved: the fall starts 100 units away and returns to this spot in 0.5
  // s.
  m_defaultPosition = view->Position();
  view->GetNode()->SetPosition(m_defaultPosition + Vec2(0, FALL_HEIGHT));
  Tween::Move(this, view->GetNode(), m_defaultPosition, FALL_TIME)
      .SetEase(Ease::OutBounce)
      .OnComplete([view] { view->Rest(); })
      .Play();
  Tween::Value(this, 0, 1, kFadeInSeconds, [view](float alpha) { view->rigModel->SetAlpha(alpha); })
      .SetEase(Ease::Linear)
      .Play();
  EffectMgr::instance()->PlayShuriken(Prefab::SPAWN, m_defaultPosition);
}

// The tweens end with the state.
void MonsterSpawnState::OnExit() {
  MonsterState::OnExit();
  if (!fsm()->IsValid()) return;
  fsm()->ui->Show();
  // Needed when the state is left in mid-fall, with the node still off its cell and perhaps half
  // transparent.
  fsm()->GetNode()->SetPosition(m_defaultPosition);
  fsm()->rigModel->SetAlpha(1);
}

void MonsterIdleState::OnEnter() {
  MonsterState::OnEnter();
  fsm()->rigModel->PlayIdleAnim();
}

void MonsterComeHomeState::OnEnter() {
  MonsterState::OnEnter();
  fsm()->ui->Hide();
  fsm()->actionTimer->Reset();
  AudioManager::Play(Define::Sound::MonsterComeHome);
  EffectMgr::instance()->PlayRig(
      Define::Effect::Rig::COME_HOME, "start", fsm()->Position(), false, true, Bind(this, [this](RigEffect* effect) {
        // The shrinking waits for an event of the rig effect. The effect's end despawns the
        // monster, even if the 0.8 s of shrinking are not over.
        effect->OnEvent(Bind(this, &MonsterComeHomeState::Shrink));
        effect->OnDone(Bind(this, [this](RigEffect*) { FieldMonsterViewPanel::instance()->Despawn(fsm()); }));
      }));
  EffectMgr::instance()->PlayShuriken(Prefab::COMEHOME, fsm()->Position());
}

void MonsterComeHomeState::Shrink() { fsm()->rigModel->PlayScaleAnim(0, kShrinkSeconds, Ease::OutQuad); }

void MonsterDeathState::OnEnter() {
  MonsterState::OnEnter();
  FieldMonsterView* view = fsm();
  view->ui->SetHp(0, view->info->Maxhp);
  view->ui->GetNode()->SetActive(false);
  AudioManager::Play(Define::Sound::Death);
  CellViewPanel::instance()->GetCell(view->info->Cellid)->SetContainerState(CellView::ContainerState::None);
  view->rigModel->PlayDeathAnim(Bind(this, [view] { view->ChangeState(MonsterStateDefine::MonsterInactiveState); }));
}

void MonsterDeathState::OnExit() {
  MonsterState::OnExit();
  if (!fsm()->IsValid()) return;
  // Emptied before the call, so that it cannot run twice, and called ahead of Despawn.
  std::exchange(onFinish, nullptr)();
  FieldMonsterViewPanel::instance()->Despawn(fsm());
}

}  // namespace fk
