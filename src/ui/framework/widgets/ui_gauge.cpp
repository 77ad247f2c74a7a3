/*
 * Moves a progress bar towards a target at a fixed speed, or sets it at once. SetTargetValue
 * stores the target and starts a routine if none is running; the routine reads the target anew
 * each frame. SetImmediateValue stops that routine first, so that it cannot move the bar
 * afterwards.
 */
#include "ui/framework/widgets/ui_gauge.h"

namespace fk {

FK_COMPONENT(UIGauge, Component) { FK_FIELDS(m_uiSlider, m_changeValuePerSec); }

void UIGauge::SetTargetValue(float targetValue) {
  if (!m_uiSlider) return;
  m_targetValue = Clamp01(targetValue);
  if (!IsActiveAndEnabled()) return SetImmediateValue(m_targetValue);
  if (!m_gaugeAnimationCoroutine || !*m_gaugeAnimationCoroutine) {
    m_gaugeAnimationCoroutine = StartRoutine(GaugeAnimation());
  }
}

void UIGauge::SetImmediateValue(float targetValue) {
  if (auto animation = std::exchange(m_gaugeAnimationCoroutine, {})) animation->Stop();
  m_targetValue = targetValue;
  UIUtility::SetProgress(m_uiSlider, targetValue);
}

void UIGauge::OnDisable() {
  // A glide cut short by disabling jumps to its target, so the bar is not left half-way.
  if (m_gaugeAnimationCoroutine) SetImmediateValue(m_targetValue);
}

Routine UIGauge::GaugeAnimation() {
  while (m_uiSlider && m_uiSlider->Value() != m_targetValue) {
    const float value = m_uiSlider->Value();
    const float step = Time::Delta() * m_changeValuePerSec;
    // Limiting the step to the target lets the loop end: from 0.98 towards 1, a step of 0.03 gives
    // 1, not 1.01.
    m_uiSlider->SetValue(value < m_targetValue ? std::min(value + step, m_targetValue)
                                               : std::max(value - step, m_targetValue));
    co_await NextFrame();
  }
}

void UIUtility::SetGauge(UIGauge* gauge, float val, bool isImmediate) {
  if (gauge) isImmediate ? gauge->SetImmediateValue(val) : gauge->SetTargetValue(val);
}

void UIUtility::SetGauge(UIGauge* gauge, int64_t maxValue, int64_t currentValue, bool isImmediate) {
  // Both numbers are converted before dividing, so 1 of 4 gives 0.25 instead of 0.
  SetGauge(gauge, maxValue == 0 ? 1 : static_cast<float>(currentValue) / static_cast<float>(maxValue), isImmediate);
}

}  // namespace fk
