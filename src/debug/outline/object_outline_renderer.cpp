#include "debug/outline/render_passes.h"

namespace fk {

// While enabled, draws one drawable's shape in blue into a texture of the screen's size, which a view may show.
class ObjectOutlineRenderer : public Component {
  FK_TYPE(ObjectOutlineRenderer);

  static constexpr Color kBlue{0, 0, 1, 1};

  void OnEnable() override {
    const TexturePtr target = Texture::RenderTarget(ToInt(kScreenSize.x), ToInt(kScreenSize.y));
    m_pass = PaintedPass::Append(GetNode(), "OutlineCmdBuffer", target, Bind(this, [this](Canvas& canvas) {
                                   if (m_rend) DrawSilhouette(canvas, *m_rend, kBlue);
                                 }));
    if (m_preview) m_preview->SetTexture(target);
  }

  void OnDisable() override {
    if (m_pass) m_pass->Destroy();
    if (m_preview) m_preview->SetTexture(nullptr);
  }

  Ref<Drawable> m_rend;
  Ref<TextureView> m_preview;
  Ref<Node> m_pass;
};

FK_COMPONENT(ObjectOutlineRenderer, Component) {
  FK_PROPERTY("rend", m_rend);
  FK_FIELDS(m_preview);
}

}  // namespace fk
