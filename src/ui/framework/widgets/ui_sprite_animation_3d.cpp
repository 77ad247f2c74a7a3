/*
 * Gathers the names that start with the prefix, in the atlas's order, then spends elapsed real
 * time in whole frames, each shown through SetSpriteName. Rebuilding the list does not touch
 * frameIndex, so ShowFrame checks its range.
 */
#include "ui/framework/widgets/ui_sprite_animation_3d.h"

namespace fk {
namespace {

constexpr float kLongestCatchUpSeconds = 1;

}  // namespace

FK_COMPONENT(UISpriteAnimation3D, Component) {
  FK_FIELDS(frameIndex);
  FK_PROPERTY("mFPS", m_fps);
  FK_PROPERTY("mPrefix", m_prefix);
  FK_PROPERTY("mLoop", m_loop);
  FK_PROPERTY("mSnap", m_snap);
}

void UISpriteAnimation3D::SetNamePrefix(std::string prefix) {
  if (std::exchange(m_prefix, prefix) != prefix) RebuildSpriteList();
}

void UISpriteAnimation3D::RebuildSpriteList() {
  if (!m_sprite) m_sprite = GetNode()->Get<UISprite3D>();
  m_spriteNames.clear();
  if (!m_sprite || !m_sprite->Atlas()) return;
  for (const SpriteData& sprite : m_sprite->Atlas()->Sprites()) {
    if (sprite.name.starts_with(m_prefix)) m_spriteNames.push_back(sprite.name);
  }
}

void UISpriteAnimation3D::ResetToBeginning() {
  m_active = true;
  frameIndex = 0;
  ShowFrame();
}

void UISpriteAnimation3D::Update() {
  if (!m_active || frames() < 2 || m_fps <= 0) return;
  m_delta += std::min(kLongestCatchUpSeconds, Time::RealDelta());
  // At 10 frames per second, 0.25 s gives two steps and leaves 0.05 s for the next update.
  for (const float rate = 1.f / m_fps; rate < m_delta; m_delta -= rate) {
    if (++frameIndex >= frames()) {
      frameIndex = 0;
      // Without looping, ShowFrame is skipped at the wrap and the last frame stays visible.
      m_active = m_loop;
    }
    if (m_active) ShowFrame();
  }
}

void UISpriteAnimation3D::ShowFrame() {
  if (!m_sprite || frameIndex < 0 || frameIndex >= frames()) return;
  m_sprite->SetSpriteName(m_spriteNames[frameIndex]);
  if (m_snap) m_sprite->UpdatePixelSnap();
}

}  // namespace fk
