/*
 * Builds a chain of passes at creation that turns registered drawables into a glow. DrawHighlights
 * paints the scene black with the chosen shapes in colour, the AddBlur passes spread that light,
 * DrawComposite scales it and blacks out what must stay dark, and a last pass adds the result to
 * the picture. The painting callbacks read m_groups and m_excluders as they run, so changes to
 * those show without rebuilding the chain. The resolution and blur settings are read just once, in
 * OnCreate.
 */
#include "debug/outline/highlights_fx.h"

#include "debug/outline/render_passes.h"
#include "engine/render/scene_walk.h"

namespace fk {
namespace {

// From the middle outwards. The second is the cheaper blur, with fewer taps.
constexpr float kStandardWeights[] = {0.324f, 0.232f, 0.0855f, 0.0205f};
// The weights after the first are used on both sides of the middle, so each set adds up to 1, here
// 0.4 + 2 × 0.3. A blur therefore keeps the overall brightness.
constexpr float kSgxWeights[] = {0.4f, 0.3f};
// At a control value of 1. The larger one drives the blur's soft edge to a hard one.
constexpr float kGlowGain = 4, kSolidGain = 32;

TexturePtr ScreenTarget(int divisor) {
  const Vec2 size = kScreenSize / static_cast<float>(divisor);
  // The lower bound of 1 keeps a large divisor from giving a texture without width or height.
  return Texture::RenderTarget(std::max(ToInt(size.x), 1), std::max(ToInt(size.y), 1));
}

void DrawAll(Canvas& canvas, const HighlightsFX::Renderers& renderers, Color color) {
  for (Drawable* renderer : renderers) {
    if (renderer) DrawSilhouette(canvas, *renderer, color);
  }
}

}  // namespace

FK_COMPONENT(HighlightsFX, Component) {
  FK_FIELDS(m_resolution, m_selectionType, m_fillType, m_controlValue, m_excluders);
  FK_PROPERTY("blurIterations", m_blurIterations);
  FK_PROPERTY("blurSize", m_blurSize);
  FK_PROPERTY("downsample", m_downsample);
  FK_PROPERTY("blurType", m_blurType);
}

void HighlightsFX::AddRenderers(Renderers renderers, Color color, SortingType sorting) {
  m_groups.push_back({std::move(renderers), color, sorting});
}

void HighlightsFX::RemoveRenderers(const Renderers& renderers) {
  // Groups match only if they list the same drawables in the same order. Every matching group
  // goes, whatever its colour or sorting.
  std::erase_if(m_groups, [&](const Group& group) { return group.renderers == renderers; });
}

void HighlightsFX::AddExcluders(const Renderers& renderers) {
  m_excluders.insert(m_excluders.end(), renderers.begin(), renderers.end());
}

void HighlightsFX::RemoveExcluders(const Renderers& renderers) {
  // AddExcluders does not look for duplicates, but this removes all copies of a drawable at once.
  for (const Ref<Drawable>& renderer : renderers) std::erase(m_excluders, renderer);
}

void HighlightsFX::ClearOutlineData() {
  m_groups.clear();
  m_excluders.clear();
}

void HighlightsFX::OnCreate() {
  const int divisor = static_cast<int>(m_resolution);
  const TexturePtr highlight = ScreenTarget(divisor);
  // Each downsampling step doubles the divisor: Half with m_downsample at 1 gives 2 << 1 = 4, a
  // quarter of the screen's width and height.
  const TexturePtr temporary = ScreenTarget(divisor << m_downsample), blurred = ScreenTarget(divisor << m_downsample);
  const TexturePtr composite = ScreenTarget(divisor);

  Node* passes = Node::Create("HighlightFX Command Buffer", GetNode());
  PaintedPass::Append(passes, "_HighlightRT", highlight,
                      Bind(this, [this](Canvas& canvas) { DrawHighlights(canvas); }));
  TexturePtr latest = highlight;
  // Each round blurs vertically into temporary and then horizontally into blurred. The first round
  // reads highlight and later ones read blurred, with a step one unit wider each time: 3, then 4
  // by default. With no rounds, latest stays at highlight and the composite uses the sharp shapes.
  for (int i = 0; i < m_blurIterations; ++i) {
    AddBlur(passes, std::exchange(latest, blurred), temporary, {0, m_blurSize + i});
    AddBlur(passes, temporary, blurred, {m_blurSize + i, 0});
  }
  PaintedPass::Append(passes, "Composite", composite,
                      Bind(this, [this, latest](Canvas& canvas) { DrawComposite(canvas, *latest); }));
  passes->Add<PaintedPass>()->paint = Unowned([composite](Canvas& canvas) { AddLight(canvas, *composite, 1); });
}

void HighlightsFX::AddBlur(Node* passes, TexturePtr source, TexturePtr target, Vec2 step) {
  using Weights = std::span<const float>;
  const Weights weights = m_blurType == BlurType::StandardGauss ? Weights(kStandardWeights) : Weights(kSgxWeights);
  PaintedPass::Append(passes, "Blur", std::move(target), Unowned([source, step, weights](Canvas& canvas) {
                        // The taps run symmetrically about 0. Four weights give -3 to 3, seven
                        // draws, which at a step of 3 lie up to 9 units away; two weights give
                        // three draws.
                        for (int tap = 1 - static_cast<int>(weights.size()); tap < std::ssize(weights); ++tap) {
                          AddLight(canvas, *source, weights[std::abs(tap)], step * static_cast<float>(tap));
                        }
                      }));
}

void HighlightsFX::DrawHighlights(Canvas& canvas) const {
  SceneWalk walk;
  walk.Run(*GetNode(), ScreenState(), Role::Drawable);
  // Drawing in rank order lets the black shape of a later drawable cover the colour of one behind
  // it, which is what hides a depth-filtered glow.
  std::ranges::sort(walk.items, [](const auto& a, const auto& b) { return a.rank < b.rank; });
  for (const SceneWalk::Item& item : walk.items) {
    auto* drawable = static_cast<Drawable*>(item.component);
    // This effect's own passes hang below the same node, so the walk meets them too. They are not
    // part of the scene to be outlined.
    if (dynamic_cast<PaintedPass*>(drawable)) continue;
    const auto group = std::ranges::find_if(m_groups, [&](const Group& candidate) {
      return candidate.sorting == SortingType::DepthFiltered &&
             std::ranges::count(candidate.renderers, drawable, &Ref<Drawable>::Get) > 0;
    });
    DrawSilhouette(canvas, *drawable, group == m_groups.end() ? Color::Black() : group->color);
  }
  // Overlay shapes were drawn black in the walk above. Painting them again after it puts their
  // colour over whatever stood in front.
  for (const Group& group : m_groups) {
    if (group.sorting == SortingType::Overlay) DrawAll(canvas, group.renderers, group.color);
  }
  // Excluders come last so that they black out both kinds of group.
  DrawAll(canvas, m_excluders, Color::Black());
}

void HighlightsFX::DrawComposite(Canvas& canvas, Texture& blurred) const {
  // The default control value of 0.5 gives a share of 2 for Glow and 16 for Solid.
  AddLight(canvas, blurred,
           Clamp01(m_controlValue) * (m_selectionType == HighlightType::Glow ? kGlowGain : kSolidGain));
  // Blacking out the shapes after the light is added leaves just the part that spread beyond their
  // edges. Black adds nothing in the final pass, so the drawables themselves keep their look.
  if (m_fillType == FillType::Outline) {
    for (const Group& group : m_groups) DrawAll(canvas, group.renderers, Color::Black());
  }
  DrawAll(canvas, m_excluders, Color::Black());
}

// Registers each of its entries with a HighlightsFX when it starts.
class OutlineController : public Component {
  FK_TYPE(OutlineController);

  struct OutlineData {
    FK_TYPE(OutlineData) { FK_FIELDS(color, depthType, renderer); }

    Color color;
    HighlightsFX::SortingType depthType = HighlightsFX::SortingType::Overlay;
    Ref<Drawable> renderer;
  };

  // Each entry becomes a group of its own, so it keeps its own colour and sorting. An entry
  // without a renderer is harmless, as drawing skips null ones.
  void Start() override {
    for (const OutlineData& outline : m_outliners) {
      m_highlights->AddRenderers({outline.renderer}, outline.color, outline.depthType);
    }
  }

  Ref<HighlightsFX> m_highlights;
  std::vector<OutlineData> m_outliners;
};

FK_COMPONENT(OutlineController, Component) {
  FK_FIELDS(m_highlights);
  FK_PROPERTY("outliners", m_outliners);
}

}  // namespace fk
