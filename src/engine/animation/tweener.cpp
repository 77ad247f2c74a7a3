/*
 * Turns passing seconds into a progress value, eases it and writes the value between the two ends
 * to one property of the node. Play keeps the progress, so a tween can turn back halfway.
 */
#include "engine/animation/tweener.h"

#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(Tweener, Component) {
  FK_FIELDS(style, ease, duration, delay, onFinished);
  FK_HANDLERS(PlayForward, PlayReverse, ResetToBeginning);
}
FK_COMPONENT(TweenPosition, Tweener) { FK_FIELDS(from, to); }
FK_COMPONENT(TweenScale, Tweener) { FK_FIELDS(from, to); }
FK_COMPONENT(TweenRotation, Tweener) { FK_FIELDS(from, to); }
FK_COMPONENT(TweenAlpha, Tweener) { FK_FIELDS(from, to); }
FK_COMPONENT(TweenColor, Tweener) { FK_FIELDS(from, to); }

void Tweener::Play(bool isReverse) {
  m_isReverse = isReverse;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  m_progress = m_isReverse ? 1 : 0;
  m_waited = 0;
  Apply();
}

AnimatedProperty Tweener::FindProperty() const {
  const std::optional<AnimatedProperty> property = AnimatedProperty::Find(*GetNode(), m_propertyName);
  if (!property) throw ContentError(GetNode()->Name() + " has no " + std::string(m_propertyName) + " to tween");
  return *property;
}

void Tweener::Apply() {
  if (!m_property) m_property = FindProperty();
  m_property->SetNumbers(ValueAt(Evaluate(ease, m_progress > 1 ? 2 - m_progress : m_progress)));
}

// Time beyond the delay counts: with 0.1 seconds of delay left, an advance of 0.3 moves the tween
// by 0.2.
void Tweener::Advance(float seconds) {
  const float wait = std::clamp(delay - m_waited, 0.f, seconds);
  m_waited += wait;
  if (wait == seconds) return;

  const float step = duration > 0 ? (seconds - wait) / duration : 1;
  m_progress += m_isReverse ? -step : step;
  if (style == Style::Once) {
    m_progress = Clamp01(m_progress);
  } else {
    // A ping-pong at 1.9 that steps 0.3 wraps from 2.2 to 0.2; in reverse, 0.1 less 0.3 wraps from
    // -0.2 to 1.8.
    const float period = style == Style::PingPong ? 2 : 1;
    m_progress -= std::floor(m_progress / period) * period;
  }
  Apply();

  // Disabled before the event fires, so that a handler can start the tweener again.
  if (style == Style::Once && m_progress == (m_isReverse ? 0 : 1)) {
    m_waited = 0;
    SetEnabled(false);
    onFinished();
  }
}

}  // namespace fk
