/*
 * Answers taps on a node in two ways. Button passes presses on as events and animates the node's
 * draw scale through a single tween, m_squash. Toggle keeps a value, shows one of two nodes for it
 * and turns off the others of its group.
 */
#include "engine/ui/button.h"

#include "engine/core/global.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace fk {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.18f;

}  // namespace

FK_COMPONENT(Button, Component) {
  FK_PROPERTY("tap", onTap);
  FK_PROPERTY("press", onPress);
  FK_PROPERTY("release", onRelease);
  FK_PROPERTY("interactable", SetInteractable);
  FK_PROPERTY("pressedScale", m_pressedScale);
}

FK_COMPONENT(Toggle, Component) {
  FK_PROPERTY("value", m_value);
  FK_PROPERTY("group", m_group);
  FK_PROPERTY("on", m_on);
  FK_PROPERTY("off", m_off);
  FK_PROPERTY("change", onChange);
}

void Button::OnCreate() { GetNode()->GetOrAdd<BoxCollider>(); }

// Stops the tween and restores the scale, so a button disabled while pressed does not come back
// shrunken.
void Button::OnDisable() {
  m_squash.Kill();
  GetNode()->SetDrawScale(1);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(m_interactable, interactable) == interactable) return;
  for (PictureWidget* picture : GetNode()->GetAllInChildren<PictureWidget>()) picture->SetGrey(!interactable);
}

void Button::OnPress(bool isPressed) {
  ScaleTo(isPressed && m_interactable ? m_pressedScale : 1);
  if (m_interactable) (isPressed ? onPress : onRelease)();
}

void Button::OnClick() {
  if (m_interactable) onTap();
}

void Button::ScaleTo(float scale) {
  // The old tween must stop writing first; the new one starts from the scale reached so far,
  // without a jump.
  m_squash.Kill();
  if (scale == GetNode()->DrawScale()) return;
  m_squash = Tween::Value(this, GetNode()->DrawScale(), scale, scale == 1 ? kReleaseSeconds : kPressSeconds,
                          [this](float value) { GetNode()->SetDrawScale(value); })
                 .SetEase(scale == 1 ? Ease::OutBack : Ease::OutQuad)
                 .UseRealTime()
                 .SurviveKillAll()
                 .Play();
}

void Toggle::OnCreate() {
  GetNode()->GetOrAdd<BoxCollider>();
  Show();
}

void Toggle::SetValue(bool value) {
  // An unchanged value raises no onChange.
  if (std::exchange(m_value, value) == value) return;
  if (value && m_group != 0) {
    for (Toggle* other : Global<World>().Root()->GetAllInChildren<Toggle>()) {
      // SetValue(false) skips this loop, so the calls go no deeper. The others' onChange runs
      // before this toggle's own.
      if (other != this && other->m_group == m_group && other->IsActiveAndEnabled()) other->SetValue(false);
    }
  }
  Show();
  onChange();
}

void Toggle::Show() {
  if (m_on) m_on->SetActive(m_value);
  if (m_off) m_off->SetActive(!m_value);
}

}  // namespace fk
