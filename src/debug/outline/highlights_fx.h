#pragma once

#include <vector>

#include "engine/api.h"

namespace fk {

// Lays a coloured glow round chosen drawables below its node, which stands at the screen's centre. Their shapes are
// drawn into a texture as light on black, blurred, and added to the picture.
class HighlightsFX : public Component {
  FK_TYPE(HighlightsFX);

 public:
  // A depth-filtered drawable glows only where nothing is in front of it.
  FK_NESTED_ENUM(SortingType, Overlay = 3, DepthFiltered = 4);
  FK_NESTED_ENUM(HighlightType, Glow, Solid);
  FK_NESTED_ENUM(FillType, Fill, Outline);
  FK_NESTED_ENUM(BlurType, StandardGauss, SgxGauss);
  FK_NESTED_ENUM(Resolution, Quarter = 4, Half = 2, Full = 1);
  using Renderers = std::vector<Ref<Drawable>>;

  void AddRenderers(Renderers renderers, Color color, SortingType sorting);
  // Removes the group that was added with just these.
  void RemoveRenderers(const Renderers& renderers);
  // No glow falls on an excluder.
  void AddExcluders(const Renderers& renderers);
  void RemoveExcluders(const Renderers& renderers);
  void ClearOutlineData();

 private:
  struct Group {
    Renderers renderers;
    Color color;
    SortingType sorting;
  };

  void OnCreate() override;
  void AddBlur(Node* passes, TexturePtr source, TexturePtr target, Vec2 step);
  void DrawHighlights(Canvas& canvas) const;
  void DrawComposite(Canvas& canvas, Texture& blurred) const;

  std::vector<Group> m_groups;
  Renderers m_excluders;
  Resolution m_resolution = Resolution::Full;
  HighlightType m_selectionType = HighlightType::Glow;
  FillType m_fillType = FillType::Outline;
  // How strong the glow is, from 0 to 1.
  float m_controlValue = 0.5f;
  int m_blurIterations = 2;
  float m_blurSize = 3;
  // How often the blur's textures are halved.
  int m_downsample = 0;
  BlurType m_blurType = BlurType::StandardGauss;
};

}  // namespace fk
