#pragma once

#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/ui/widget.h"

namespace fk {

// A value from 0 to 1, shown by how far a sprite is filled and where a thumb stands along it.
class ProgressBar : public Component {
  FK_TYPE(ProgressBar);

 public:
  float Value() const { return m_value; }
  void SetValue(float value);
  // For code that shows a value it already knows.
  void SetValueWithoutNotify(float value) { Place(value); }
  // With two steps or more, the value takes only that many evenly spaced places.
  void SetNumberOfSteps(int steps);
  Sprite* Foreground() const { return m_foreground; }

  // Also when the value is set from code.
  Event<> onChange;

 protected:
  void OnCreate() override { Show(); }

 private:
  // Whether the value changed.
  bool Place(float value);
  void Show();

  float m_value = 0;
  int m_steps = 0;
  Ref<Sprite> m_foreground;
  Ref<Node> m_thumb;
};

// A horizontal progress bar that the finger sets.
class Slider : public ProgressBar, public PointerHandler {
  FK_TYPE(Slider);

 public:
  Event<> onDragFinished;

 private:
  void OnCreate() override;
  void OnPress(bool isPressed) override;
  void OnDrag(Vec2) override { FollowFinger(); }
  bool KeepsDrag() const override { return true; }
  void FollowFinger();
};

}  // namespace fk
