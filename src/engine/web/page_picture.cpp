/*
 * Records a page as triangle meshes and replays them on a canvas. The Add methods turn text, boxes
 * and images into quads in shapes made by AddShape, which gives each shape the clip in force at
 * that moment. A clip must therefore be pushed before the shapes that it cuts and popped after
 * them. Draw goes through the shapes in the order they were added, so later ones cover earlier
 * ones, and it changes nothing in the picture.
 */
#include "engine/web/page_picture.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace fk {
namespace {

constexpr int kCornerSegments = 8;
// An arc includes both of its ends, so 8 segments need 9 points, and an outline has 36.
constexpr int kCornerPoints = kCornerSegments + 1;
constexpr int kOutlinePoints = 4 * kCornerPoints;
// There is one typeface: bold text is drawn twice, this far apart, and italic text is slanted.
constexpr float kBoldOffset = 1;
constexpr float kItalicSlant = 0.2f;
// As shares of the font's size.
constexpr float kRuleThickness = 0.07f, kUnderlineHeight = -0.12f, kStrikeHeight = 0.32f;

using Outline = std::array<Vec2, kOutlinePoints>;
using Insets = std::array<float, 4>;

// The box's edge, clockwise, moved inwards on each side by that side's inset and by `further`.
Outline Trace(const PagePicture::Box& box, const Insets& insets, float further) {
  // Directions from the center to the corners, in the order of Box::radii, with y pointing up.
  constexpr Vec2 kOutwards[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  const auto [top, right, bottom, left] = insets;
  const Vec2 half = box.rect.Size() / 2.f;
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 outwards = kOutwards[corner];
    const Vec2 inset = Vec2(outwards.x < 0 ? left : right, outwards.y < 0 ? bottom : top) + further;
    const Vec2 given = box.radii[corner];
    // Scales down radii that exceed half the box, keeping their shape. On a box of 100 by 40,
    // radii of 50 by 50 are scaled by min(1, 50 / 50, 20 / 50) = 0.4 to 20 by 20. The lower bound
    // of 1 avoids dividing by zero.
    const Vec2 fitted = given * std::min({1.f, half.x / std::max(given.x, 1.f), half.y / std::max(given.y, 1.f)});
    // The inner edge of a border curves less than the outer one, and becomes a sharp corner where
    // the inset exceeds the radius.
    const Vec2 radius(std::max(fitted.x - inset.x, 0.f), std::max(fitted.y - inset.y, 0.f));
    const Vec2 center = box.rect.Center() + outwards * (half - inset - radius);
    for (int point = 0; point < kCornerPoints; ++point) {
      // The first corner turns from pi, its left end, to pi / 2, its top, and each further corner
      // goes on a quarter turn clockwise.
      const float angle = kPi - kPi / 2 * (corner + static_cast<float>(point) / kCornerSegments);
      outline[corner * kCornerPoints + point] = center + radius * Vec2(std::cos(angle), std::sin(angle));
    }
  }
  return outline;
}

// Round shapes fade out over a pixel, which smooths their edge.
float HalfFringe(const PagePicture::Box& box) { return box.radii == decltype(box.radii){} ? 0 : 0.5f; }

}  // namespace

float PagePicture::TextWidth(std::string_view text, const TextStyle& style) {
  float width = 0;
  for (const char32_t character : ToCodePoints(text)) width += Global<Font>().Advance(character, style.size);
  // The second copy of bold text sticks out once, at the end, as the advances are the same as for
  // plain text.
  return width + (style.bold ? kBoldOffset : 0);
}

void PagePicture::AddText(std::string_view text, const TextStyle& style, Vec2 topLeft, Color color) {
  Font& font = Global<Font>();
  const float width = TextWidth(text, style);
  const float baseline = topLeft.y - Font::Ascent(style.size);
  const Rect bounds{topLeft.x, topLeft.y - Font::LineHeight(style.size), topLeft.x + width, topLeft.y};
  Shape* shape = nullptr;
  float pen = topLeft.x;
  for (const char32_t character : ToCodePoints(text)) {
    // The pen keeps its fraction and only the glyph's place is rounded, so errors do not add up:
    // advances of 7.4 put glyphs at 0, 7, 15 and 22.
    const float x = std::round(std::exchange(pen, pen + font.Advance(character, style.size)));
    const Font::Glyph& glyph = font.GetGlyph(character, style.size);
    // A glyph with nothing to draw has already moved the pen.
    if (!glyph.texture) continue;
    // Glyphs in a row that share a texture share a shape. AddShape may move the existing shapes,
    // so the old pointer is replaced at once.
    if (!shape || shape->texture != glyph.texture) shape = &AddShape(glyph.texture, bounds);
    const size_t first = shape->vertices.size();
    Affine place{.tx = x, .ty = baseline};
    AddQuad(*shape, place.Bounds(glyph.rect), glyph.uv, color);
    place.tx += kBoldOffset;
    if (style.bold) AddQuad(*shape, place.Bounds(glyph.rect), glyph.uv, color);
    for (MeshVertex& vertex : std::span(shape->vertices).subspan(first)) {
      // Slants around the baseline: a point 10 above it moves 2 to the right, and one below it
      // moves left. This covers both copies of a bold glyph.
      if (style.italic) vertex.position.x += (vertex.position.y - baseline) * kItalicSlant;
    }
  }
  const auto addRule = [&](float height) {
    // At size 24 with the baseline at -100, an underline has its top at round(-102.88) = -103 and
    // is ceil(1.68) = 2 thick. Whole numbers keep it crisp.
    const float top = std::round(baseline + height * style.size);
    AddFill({{bounds.left, top - std::ceil(kRuleThickness * style.size), std::ceil(bounds.right), top}}, color);
  };
  if (style.underlined) addRule(kUnderlineHeight);
  if (style.struckOut) addRule(kStrikeHeight);
}

void PagePicture::AddFill(const Box& box, Color color) {
  if (color.a == 0 || box.rect.IsEmpty()) return;
  Shape& shape = AddShape(nullptr, box.rect);
  const float fringe = HalfFringe(box);
  if (fringe == 0) return AddQuad(shape, box.rect, Canvas::kWholeUv, color);

  // The color is full half a pixel inside the edge and gone half a pixel outside it.
  const Outline solid = Trace(box, {}, fringe), faded = Trace(box, {}, -fringe);
  const MeshVertex center{box.rect.Center(), {}, color};
  const Color clear = color.WithAlpha(0);
  for (int from = 0; from < kOutlinePoints; ++from) {
    const int to = (from + 1) % kOutlinePoints;
    const MeshVertex start{solid[from], {}, color}, end{solid[to], {}, color};
    // A wedge of the fan around the center. Naming the center twice leaves the quad's second
    // triangle without area.
    AddQuad(shape, {center, start, end, center});
    AddQuad(shape, {start, {faded[from], {}, clear}, {faded[to], {}, clear}, end});
  }
}

void PagePicture::AddBorder(const Box& box, const std::array<Side, 4>& sides) {
  Insets widths;
  std::ranges::transform(sides, widths.begin(), &Side::width);
  if (widths == Insets{}) return;
  const float fringe = HalfFringe(box);
  // From the outside in: clear, solid, solid, clear. Without a fringe the first two coincide, and
  // so do the last two.
  const Outline rings[] = {Trace(box, {}, -fringe), Trace(box, {}, fringe), Trace(box, widths, -fringe),
                           Trace(box, widths, fringe)};
  Shape& shape = AddShape(nullptr, box.rect);
  for (int from = 0; from < kOutlinePoints; ++from) {
    // Two sides meet in the middle of their corner, unless one of them has no width.
    const int corner = from / kCornerPoints, point = from % kCornerPoints;
    // Corner 0, the top left, lies between side 3, the left, and side 0, the top.
    const Side &before = sides[(corner + 3) % 4], &after = sides[corner];
    // The last point of a corner starts the straight stretch to the next one, which belongs wholly
    // to the side after the corner.
    const bool inCorner = point < kCornerSegments;
    const Side& side =
        inCorner && before.width > 0 && (point < kCornerSegments / 2 || after.width == 0) ? before : after;
    if (side.width == 0) continue;
    const Color colors[] = {side.color.WithAlpha(0), side.color, side.color, side.color.WithAlpha(0)};
    const auto vertex = [&](int ring, int index) {
      return MeshVertex{rings[ring][index % kOutlinePoints], {}, colors[ring]};
    };
    for (int ring = 0; ring < 3; ++ring) {
      // Only the middle band has any area when the corners are sharp.
      if (ring != 1 && fringe == 0) continue;
      AddQuad(shape, {vertex(ring, from), vertex(ring, from + 1), vertex(ring + 1, from + 1), vertex(ring + 1, from)});
    }
  }
}

void PagePicture::AddImage(const TexturePtr& image, const Rect& rect) {
  // Shapes hold plain pointers, so the picture keeps the images alive here. Comparing with the
  // last one stores a tiled image once rather than for each tile.
  if (m_images.empty() || m_images.back() != image) m_images.push_back(image);
  AddQuad(AddShape(image.get(), rect), rect, Canvas::kWholeUv, Color::White());
}

void PagePicture::PushClip(const Rect& clip) {
  // The last entry is always the whole clip in force, so a nested clip can narrow the outer one
  // but not widen it.
  m_clips.push_back(m_clips.empty() ? clip : clip.Intersection(m_clips.back()));
}

void PagePicture::PopClip() {
  if (!m_clips.empty()) m_clips.pop_back();
}

void PagePicture::Draw(Canvas& canvas) const {
  Canvas::State& state = canvas.state;
  const Rect view = state.clip;
  for (const Shape& shape : m_shapes) {
    if (shape.clip && shape.clip->IsEmpty()) continue;
    // A shape's clip is in the page's units and must be transformed before it can be combined with
    // the canvas's own.
    state.clip = shape.clip ? view.Intersection(state.transform.Bounds(*shape.clip)) : view;
    if (state.transform.Bounds(shape.bounds).Intersection(state.clip).IsEmpty()) continue;
    canvas.DrawMesh(shape.texture, shape.vertices, shape.triangles);
  }
  state.clip = view;
}

// The reference holds only until the next call, which may move the shapes. The clip is copied, so
// a later PopClip does not affect it.
PagePicture::Shape& PagePicture::AddShape(Texture* texture, const Rect& bounds) {
  Shape& shape = m_shapes.emplace_back(Shape{texture, bounds});
  if (!m_clips.empty()) shape.clip = m_clips.back();
  return shape;
}

void PagePicture::AddQuad(Shape& shape, const std::array<MeshVertex, 4>& corners) {
  // Two triangles that share the diagonal from 0 to 2. The indices count from the vertices already
  // there, so they must be added before the new vertices.
  for (const int corner : {0, 1, 2, 0, 2, 3})
    shape.triangles.push_back(static_cast<int>(shape.vertices.size()) + corner);
  shape.vertices.insert(shape.vertices.end(), corners.begin(), corners.end());
}

void PagePicture::AddQuad(Shape& shape, const Rect& rect, const Rect& uv, Color color) {
  AddQuad(shape, {MeshVertex{{rect.left, rect.top}, {uv.left, uv.top}, color},
                  {{rect.right, rect.top}, {uv.right, uv.top}, color},
                  {{rect.right, rect.bottom}, {uv.right, uv.bottom}, color},
                  {{rect.left, rect.bottom}, {uv.left, uv.bottom}, color}});
}

}  // namespace fk
