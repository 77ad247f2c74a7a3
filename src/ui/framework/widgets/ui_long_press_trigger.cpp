/*
 * Times a press and checks the finger's travel just once, at the deadline: a press that strayed by
 * maxDistance or more has already been cleared from m_pressed, so it cannot fire later.
 */
#include "ui/framework/widgets/ui_long_press_trigger.h"

namespace fk {

FK_COMPONENT(UILongPressTrigger, Component) { FK_FIELDS(longTapDuration, maxDistance, onLongPress); }

bool UILongPressTrigger::isColliderEnabled() const {
  const auto* collider = GetNode()->Get<BoxCollider>();
  return collider && collider->IsEnabled();
}

void UILongPressTrigger::OnPress(bool isPressed) {
  m_pressed = isPressed && isColliderEnabled();
  m_distance = 0;
  m_nextTime = Time::Real() + longTapDuration;
}

void UILongPressTrigger::Update() {
  if (!m_pressed || Time::Real() <= m_nextTime) return;
  m_pressed = false;
  if (m_distance >= maxDistance) return;
  Global<Input>().CancelTap();
  onLongPress();
}

}  // namespace fk
