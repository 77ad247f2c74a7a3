/*
 * Turns a value from 0 to 1 into a sprite's fill and a thumb's position, and for a slider turns
 * the finger's position back into a value. Changes go through Place, which clamps, snaps and
 * redraws, and reports whether anything changed so that SetValue notifies only then.
 */
#include "engine/ui/slider.h"

#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(ProgressBar, Component) {
  FK_PROPERTY("value", m_value);
  FK_PROPERTY("steps", m_steps);
  FK_PROPERTY("foreground", m_foreground);
  FK_PROPERTY("thumb", m_thumb);
  FK_PROPERTY("change", onChange);
}

FK_COMPONENT(Slider, ProgressBar) { FK_PROPERTY("release", onDragFinished); }

void ProgressBar::SetValue(float value) {
  if (Place(value)) onChange();
}

bool ProgressBar::Place(float value) {
  value = Clamp01(value);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide by zero, hence the
  // test.
  if (m_steps > 1) value = std::round(value * (m_steps - 1)) / (m_steps - 1);
  if (std::exchange(m_value, value) == value) return false;
  Show();
  return true;
}

void ProgressBar::SetNumberOfSteps(int steps) {
  m_steps = steps;
  SetValue(m_value);
}

void ProgressBar::Show() {
  if (!m_foreground) return;
  m_foreground->SetFillAmount(m_value);
  if (!m_thumb) return;
  // Through the thumb's own parent, which works even while a window is scaled to nothing.
  Affine toThumb;
  for (Node* node = m_foreground->GetNode(); node && node != m_thumb->Parent(); node = node->Parent()) {
    toThumb = node->LocalTransform() * toThumb;
  }
  const Rect track = toThumb.Bounds(m_foreground->LocalRect());
  m_thumb->SetPosition({Lerp(track.left, track.right, m_value), m_thumb->Position().y});
}

void Slider::OnCreate() {
  ProgressBar::OnCreate();
  GetNode()->GetOrAdd<BoxCollider>();
}

void Slider::OnPress(bool isPressed) { isPressed ? FollowFinger() : onDragFinished(); }

void Slider::FollowFinger() {
  if (!Foreground()) return;
  const Rect track = Foreground()->WorldRect();
  // A track without area is skipped, since its width is the divisor.
  if (!track.IsEmpty()) SetValue((Global<Input>().PointerPosition().x - track.left) / track.Width());
}

}  // namespace fk
