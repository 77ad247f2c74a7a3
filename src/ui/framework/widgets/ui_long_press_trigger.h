#pragma once

#include "engine/api.h"

namespace fk {

// Reports a finger that rests on its node's collider. That press then ends without a tap.
class UILongPressTrigger : public Component, public PointerHandler {
  FK_TYPE(UILongPressTrigger);

 public:
  bool Pressed() const { return m_pressed; }
  bool isColliderEnabled() const;

  // In real seconds.
  float longTapDuration = 0.5f;
  // How far the finger may travel in all.
  float maxDistance = 20;
  Event<> onLongPress;

 private:
  void OnPress(bool isPressed) override;
  void OnDrag(Vec2 delta) override { m_distance += glm::length(delta); }
  void OnDragOut() override { m_pressed = false; }
  void OnDisable() override { m_pressed = false; }
  void Update() override;

  bool m_pressed = false;
  double m_nextTime = 0;
  float m_distance = 0;
};

}  // namespace fk
