#pragma once

#include "engine/api.h"

namespace fk {

// Makes a texture, has a camera draw into it, and shows it in a widget.
class RenderTargetForWidgets : public Component {
  FK_TYPE(RenderTargetForWidgets);

 public:
  // A width or a height below 1 stands for the screen's.
  void CreateRenderTexture();
  void ReleaseRenderTarget();

 private:
  void Start() override { CreateRenderTexture(); }
  void OnDestroy() override { ReleaseRenderTarget(); }
  void UseTexture(TexturePtr texture);

  Ref<Camera> m_camera;
  Ref<TextureView> m_widgetTexture;
  int m_width = 512;
  int m_height = 512;
  TexturePtr m_renderTexture;
};

// Has its node's camera draw into a given texture for as long as it is enabled.
class RenderTextureCamera : public Component {
  FK_TYPE(RenderTextureCamera);

 public:
  Camera* thisCamera() const { return GetNode()->Get<Camera>(); }
  // Takes effect when it is next enabled.
  void SetRenderTexture(TexturePtr texture) { m_renderTexture = std::move(texture); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  TexturePtr m_renderTexture;
};

}  // namespace fk
