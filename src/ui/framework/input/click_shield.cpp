/*
 * Blocks repeated taps by raising a collider over the button for a set interval. A tap raises the
 * shield and starts a routine that lowers it; disabling the component ends both early.
 */
#include "ui/framework/input/click_shield.h"

namespace fk {

FK_COMPONENT(ClickShield, Component) { FK_FIELDS(m_interval, m_colliderDepth); }

void ClickShield::OnClick() {
  if (m_shieldCoroutine || !IsActiveAndEnabled()) return;
  // Raised before the routine starts, since an interval of 0 or less lowers it without waiting.
  EnableShield(true);
  m_shieldCoroutine = StartRoutine(ShieldCoroutine(m_interval));
}

Routine ClickShield::ShieldCoroutine(float interval) {
  if (interval > 0) co_await Seconds(interval);
  DisableShield(true);
}

void ClickShield::OnDisable() {
  m_shieldCoroutine.Stop();
  // Lowers the shield without raising the disable event.
  DisableShield(false);
}

void ClickShield::EnableShield(bool isNotify) {
  // Built on first use, then only switched on and off.
  if (!m_shieldCollider) CreateShield();
  m_shieldCollider->GetNode()->SetActive(true);
  if (isNotify) OnEnableClickShieldEvent();
}

void ClickShield::DisableShield(bool isNotify) {
  if (m_shieldCollider) m_shieldCollider->GetNode()->SetActive(false);
  if (isNotify) OnDisableClickShieldEvent();
}

void ClickShield::CreateShield() {
  Node* shield = Node::Create("ClickSheld", GetNode());
  shield->Add<Sprite>()->SetDepth(m_colliderDepth);
  m_shieldCollider = shield->Add<BoxCollider>();
  // Copies the button's own touch area, so that the shield covers just that.
  if (const BoxCollider* own = GetNode()->Get<BoxCollider>()) {
    m_shieldCollider->SetOffset(own->Offset());
    m_shieldCollider->SetSize(own->Size());
  }
}

}  // namespace fk
