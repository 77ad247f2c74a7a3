/*
 * Plays a pooled burst where the pointer goes down. Each frame the panel compares the pointer with
 * its state one frame earlier and, on a new press only, rents an effect, places it and lets the
 * pool play it once.
 */
#include "field/presentation/effects/screen_tap_effect.h"

#include "engine/api.h"
#include "engine/particles/particle_emitter.h"

namespace fk {

FK_COMPONENT(ScreenTapEffect, Component) {}
FK_COMPONENT(ScreenTapEffectPanel, Component) { FK_FIELDS(m_panel, m_tapEffect); }

void ScreenTapEffect::Play(Callback<void(Effect*)> onPlay) {
  onPlay(this);
  if (ParticleEmitter* emitter = GetNode()->GetInChildren<ParticleEmitter>()) emitter->GetNode()->SetActive(true);
}

void ScreenTapEffectPanel::OnCreate() { m_pool.emplace(GetNode(), m_tapEffect); }

void ScreenTapEffectPanel::SetPanelSize(float width, float height) {
  if (width >= PANEL_MIN_SIZE && height >= PANEL_MIN_SIZE) m_panelSize = {width, height};
}

void ScreenTapEffectPanel::Update() {
  const Input& input = Global<Input>();
  const bool wasDown = std::exchange(m_isPointerDown, input.IsPointerDown());
  if (wasDown || !m_isPointerDown) return;
  SetPanelSize(m_panel->ClipSize().x, m_panel->ClipSize().y);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made on creation
  auto* effect = dynamic_cast<GenericEffect*>(m_pool->Rent());
  if (!effect) return;
  // Scales from screen to panel: a press halfway across the screen lands at 400 on a panel 800
  // wide.
  effect->SetPosition(input.PointerPosition() / kScreenSize * m_panelSize, true);
  m_pool->PlayOnce(effect);  // NOLINT(bugprone-unchecked-optional-access): as above
}

}  // namespace fk
