/*
 * Polls a shared timer each update to set the gauge's fill, and starts a fade and tells the
 * monster model only when the lock state flips.
 */
#include "field/monsters/action_timer_view.h"

#include "engine/api.h"
#include "model/monster/monster_model.h"

namespace fk {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

FK_COMPONENT(ActionTimerView, Component) { FK_FIELDS(m_spriteCollection, m_filterSprite); }

void ActionTimerView::Init(std::shared_ptr<ActionTimer> actionTimer) {
  m_actionTimer = std::move(actionTimer);
  // Starting as unlocked makes a timer that is already running fade in on the next update.
  m_isEnabled = false;
  m_fadeTween.Kill();
  m_spriteCollection->SetAlpha(0);
}

void ActionTimerView::Update() {
  if (!m_actionTimer) return;
  if (m_actionTimer->IsLocked() != m_isEnabled) {
    m_isEnabled = !m_isEnabled;
    FadeGauge(m_isEnabled ? 0 : m_spriteCollection->Alpha(), m_isEnabled ? 1 : 0);
    MonsterModel::GetModel()->ActionTimerEnabled(m_isEnabled);
  }
  m_filterSprite->SetFillAmount(m_actionTimer->waitPercent());
}

void ActionTimerView::FadeGauge(float from, float to) {
  // A fade still running would go on writing the alpha against the new one.
  m_fadeTween.Kill();
  m_fadeTween = Tween::Value(this, from, to, kFadeSeconds, [this](float alpha) { m_spriteCollection->SetAlpha(alpha); })
                    .SetEase(Ease::Linear)
                    .Play();
}

}  // namespace fk
