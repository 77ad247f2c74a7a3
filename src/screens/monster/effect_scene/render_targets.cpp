/*
 * Connects cameras with the textures they draw into. One component makes its own texture and
 * shares it between a camera and a widget, while the other lends a given texture to its node's
 * camera.
 */
#include "screens/monster/effect_scene/render_targets.h"

namespace fk {

FK_COMPONENT(RenderTargetForWidgets, Component) { FK_FIELDS(m_camera, m_widgetTexture, m_width, m_height); }

void RenderTargetForWidgets::CreateRenderTexture() {
  // A repeated call keeps the existing texture.
  if (m_renderTexture) return;
  if (m_width < 1) m_width = ToInt(kScreenSize.x);
  if (m_height < 1) m_height = ToInt(kScreenSize.y);
  UseTexture(Texture::RenderTarget(m_width, m_height));
}

void RenderTargetForWidgets::ReleaseRenderTarget() {
  if (m_renderTexture) UseTexture(nullptr);
}

// Sets or clears the camera and the widget together, so neither keeps a texture that the other has
// lost.
void RenderTargetForWidgets::UseTexture(TexturePtr texture) {
  m_renderTexture = std::move(texture);
  if (m_camera) m_camera->SetTargetTexture(m_renderTexture);
  if (m_widgetTexture) m_widgetTexture->SetTexture(m_renderTexture);
}

FK_COMPONENT(RenderTextureCamera, Component) { FK_FIELDS(m_renderTexture); }

void RenderTextureCamera::OnEnable() {
  // Without a texture the camera keeps its present target.
  if (thisCamera() && m_renderTexture) thisCamera()->SetTargetTexture(m_renderTexture);
}

void RenderTextureCamera::OnDisable() {
  if (Camera* camera = thisCamera()) camera->SetTargetTexture(nullptr);
}

}  // namespace fk
