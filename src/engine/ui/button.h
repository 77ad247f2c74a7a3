#pragma once

#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/tween/tween.h"

namespace fk {

// Makes its node tappable, and squashes it while it is pressed. It adds a collider where the node has none.
class Button : public Component, public PointerHandler {
  FK_TYPE(Button);

 public:
  // A button that is not interactable is greyed, and swallows its taps.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable);

  Event<> onTap;
  Event<> onPress;
  Event<> onRelease;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnPress(bool isPressed) override;
  void OnDragOut() override { ScaleTo(1); }
  void OnClick() override;
  void ScaleTo(float scale);

  bool m_interactable = true;
  float m_pressedScale = 0.93f;
  Tween m_squash;
};

// On or off at a tap. Among active toggles of one group other than 0, only one is on.
class Toggle : public Component, public PointerHandler {
  FK_TYPE(Toggle);

 public:
  bool Value() const { return m_value; }
  void SetValue(bool value);

  Event<> onChange;

 private:
  void OnCreate() override;
  void OnClick() override { SetValue(m_group != 0 || !m_value); }
  void Show();

  bool m_value = false;
  int m_group = 0;
  Ref<Node> m_on, m_off;
};

}  // namespace fk
