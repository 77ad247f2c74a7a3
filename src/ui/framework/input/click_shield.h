#pragma once

#include "engine/api.h"

namespace fk {

// Covers its button for a moment after each tap, so that it cannot be tapped twice.
class ClickShield : public Component, public PointerHandler {
  FK_TYPE(ClickShield);

 public:
  float Interval() const { return m_interval; }
  void SetInterval(float seconds) { m_interval = seconds; }
  bool IsShield() const { return m_shieldCollider && m_shieldCollider->GetNode()->IsActiveSelf(); }
  void EnableShield(bool isNotify);
  void DisableShield(bool isNotify);

  Action OnEnableClickShieldEvent;
  Action OnDisableClickShieldEvent;

 private:
  void OnClick() override;
  void OnDisable() override;
  void CreateShield();
  Routine ShieldCoroutine(float interval);

  float m_interval = 1;
  int m_colliderDepth = 9999;
  Ref<BoxCollider> m_shieldCollider;
  RoutineHandle m_shieldCoroutine;
};

}  // namespace fk
