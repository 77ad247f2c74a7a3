#pragma once

#include "engine/core/event.h"
#include "engine/input/collider.h"

namespace fk {

// Raises an event when a finger comes down on its node.
class ObservableWidgetPressDownTrigger : public Component, public PointerHandler {
  FK_TYPE(ObservableWidgetPressDownTrigger);

 public:
  Event<>& OnWidgetPressDownTriggerAsObservable() { return m_isPressDown; }

 private:
  void OnPress(bool isPressed) override {
    if (isPressed) m_isPressDown();
  }

  Event<> m_isPressDown;
};

// Raises an event when the finger that came down on its node is lifted.
class ObservableWidgetPressUpTrigger : public Component, public PointerHandler {
  FK_TYPE(ObservableWidgetPressUpTrigger);

 public:
  Event<>& OnWidgetPressUpTriggerAsObservable() { return m_isPressUp; }

 private:
  void OnPress(bool isPressed) override {
    if (!isPressed) m_isPressUp();
  }

  Event<> m_isPressUp;
};

}  // namespace fk
