/*
 * Lays out text and draws it glyph by glyph, with optional shadow and outline beneath. Layout does
 * the wrapping, shrinking and cutting once and caches the result, on which sizes, line positions
 * and drawing all build. Setters that affect the layout call MarkAsChanged, while SetOutline does
 * not, since effects leave the layout as it is.
 */
#include "engine/ui/label.h"

#include "engine/core/global.h"
#include "engine/render/font.h"
#include "engine/scene/schema.h"

namespace fk {
namespace {

constexpr int kSmallestFont = 8;
constexpr int kWidestOutline = 12;
constexpr char32_t kZeroWidthSpace = 0x200B;

}  // namespace

FK_COMPONENT(Label, Widget) {
  FK_PROPERTY("text", SetText);
  FK_PROPERTY("font", SetFontSize);
  FK_PROPERTY("lines", m_maxLines);
  FK_PROPERTY("spacing", m_lineSpacing);
  FK_PROPERTY("markup", SetMarkup);
  FK_PROPERTY("overflow", SetOverflow);
  FK_PROPERTY("align", m_alignment);
  FK_PROPERTY("outline", SetOutline);
  FK_PROPERTY("effect", m_effect);
  FK_PROPERTY("effectColor", m_effectColor);
  FK_PROPERTY("effectDistance", m_effectDistance);
  FK_PROPERTY("effectDistance2", m_effectDistance2);
}

Label::Label() { SetColor(PaletteColor("text")); }

void Label::SetText(std::string text) {
  // Setting the same text again costs no new layout.
  if (text == m_text) return;
  m_text = std::move(text);
  MarkAsChanged();
}

// Reads the laid out characters rather than m_text, and drops the zero width spaces that Escape
// puts in.
std::string Label::PlainText() const {
  std::u32string codes;
  for (const TextLayout::Character& character : Layout().characters) {
    if (character.code != kZeroWidthSpace) codes += character.code;
  }
  return ToUtf8(codes);
}

// Puts a zero width space after each '[', so "[b]" no longer has its letter right behind the
// bracket.
std::string Label::Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    escaped += character;
    if (character == '[') escaped += ToUtf8({&kZeroWidthSpace, 1});
  }
  return escaped;
}

void Label::SetMarkup(bool readsMarkup) {
  m_readsMarkup = readsMarkup;
  MarkAsChanged();
}

void Label::SetFontSize(int size) {
  m_fontSize = std::clamp(size, 1, Font::kLargestSize);
  MarkAsChanged();
}

void Label::SetOverflow(Overflow overflow) {
  m_overflow = overflow;
  MarkAsChanged();
}

void Label::SetOutline(Color color) {
  // Only a label without an effect gets a new one; an existing effect just changes its colour.
  if (m_effect == Effect::None) m_effect = Effect::Outline8;
  m_effectColor = color;
}

float Label::LinePitch(int fontSize) const { return Font::LineHeight(fontSize) + m_lineSpacing; }

float Label::BlockHeight(const TextLayout& layout) const {
  // The last line has no spacing after it: 3 lines of height 20 with spacing 4 make 3 * 24 - 4 =
  // 68.
  return layout.lines.size() * LinePitch(layout.fontSize) - m_lineSpacing;
}

const TextLayout& Label::Layout() const {
  if (std::exchange(m_isLaidOut, true)) return m_layout;
  m_layout.SetText(m_text, m_readsMarkup);
  // Without a given size there is no width to wrap at and no height to exceed.
  const bool isFree = !GivenSize() || m_overflow == Overflow::ResizeFreely;
  m_layout.Wrap(m_fontSize, isFree ? INFINITY : GivenSize()->x);
  // These two modes keep all lines; m_maxLines has no effect on them.
  if (isFree || m_overflow == Overflow::ResizeHeight) return m_layout;

  // A line's box is higher than its letters, so one line may stick out of the widget a little.
  const auto isTooLong = [&] {
    const int lineCount = static_cast<int>(m_layout.lines.size());
    const float height = lineCount == 1 ? m_layout.fontSize : BlockHeight(m_layout);
    return height > GivenSize()->y || (m_maxLines > 0 && lineCount > m_maxLines);
  };
  if (m_overflow == Overflow::ShrinkContent) {
    // A word is split only once shrinking it by a third has not helped.
    const auto splitsNeedlessly = [&] { return m_layout.splitsWord && 3 * m_layout.fontSize > 2 * m_fontSize; };
    // Each step wraps anew at one size less, since smaller letters may need fewer lines. What is
    // still too long at the smallest size loses its last lines below, down to one.
    while ((isTooLong() || splitsNeedlessly()) && m_layout.fontSize > kSmallestFont) {
      m_layout.Wrap(m_layout.fontSize - 1, GivenSize()->x);
    }
  }
  while (m_layout.lines.size() > 1 && isTooLong()) m_layout.lines.pop_back();
  return m_layout;
}

Vec2 Label::PrintedSize() const { return {Layout().Width(), BlockHeight(Layout())}; }

Vec2 Label::Size() const {
  if (!GivenSize() || m_overflow == Overflow::ResizeFreely) return PrintedSize();
  return {GivenSize()->x, m_overflow == Overflow::ResizeHeight ? PrintedSize().y : GivenSize()->y};
}

// The left end of the line's baseline, in the label's own space, rounded to whole units.
Vec2 Label::LineOrigin(size_t line) const {
  const TextLayout& layout = Layout();
  const Rect rect = LocalRect();
  const Vec2 pivot = PivotOffset(GetPivot());
  // Alignment values 1, 2 and 3 become 0, 0.5 and 1 of the free width; Automatic follows the
  // pivot.
  const float across = m_alignment == Alignment::Automatic ? pivot.x : (static_cast<int>(m_alignment) - 1) * 0.5f;
  // The pivot also shares out the free height: a block of 40 in a height of 100 with pivot.y 0.5
  // starts 30 below the top.
  const float top = rect.top - (rect.Height() - BlockHeight(layout)) * (1 - pivot.y);
  return {std::round(rect.left + (rect.Width() - layout.lines[line].width) * across),
          std::round(top - line * LinePitch(layout.fontSize) - Font::Ascent(layout.fontSize))};
}

Vec2 Label::EndOfText() const { return LineOrigin(Layout().lines.size() - 1) + Vec2(Layout().lines.back().width, 0); }

std::optional<Rect> Label::DrawBounds() {
  const Rect rect = LocalRect();
  // Outlines and shadows reach beyond the rect, hence the margin, which grows with the font.
  return Rect::Around(rect.Center(), rect.Size() + static_cast<float>(m_fontSize));
}

void Label::Draw(Canvas& canvas) {
  if (m_text.empty()) return;
  // Upright text stands on whole pixels, where it is crisp.
  if (Affine& transform = canvas.state.transform; transform.a == 1 && transform.b == 0) {
    transform.tx = std::round(transform.tx);
    transform.ty = std::round(transform.ty);
  }
  // The effect fades along with the label.
  const Color effectColor = m_effectColor.WithAlpha(m_effectColor.a * Alpha());
  // The larger distance sets the width: (2, 3) gives 3, and zero or less gives 1.
  const int outline =
      std::clamp(ToInt(std::round(std::max(m_effectDistance.x, m_effectDistance.y))), 1, kWidestOutline);
  // y points up here, while a positive effect distance means down.
  const Vec2 downwards(1, -1);
  if (m_effect == Effect::Shadow) DrawGlyphs(canvas, m_effectDistance * downwards, 0, effectColor);
  if (m_effect == Effect::ShadowAndOutline8) DrawGlyphs(canvas, m_effectDistance2 * downwards, outline, effectColor);
  // Relies on the order of the enum: Outline and the effects after it pass this test.
  if (m_effect >= Effect::Outline) DrawGlyphs(canvas, {}, outline, effectColor);
  // Last, so that the letters lie on top of their effects.
  DrawGlyphs(canvas, {}, 0, std::nullopt);
}

void Label::DrawGlyphs(Canvas& canvas, Vec2 offset, int outline, std::optional<Color> flatColor) const {
  Font& font = Global<Font>();
  const TextLayout& layout = Layout();
  for (size_t line = 0; line < layout.lines.size(); ++line) {
    const Vec2 origin = LineOrigin(line) + offset;
    for (size_t i = layout.lines[line].first; i < layout.lines[line].end; ++i) {
      const TextLayout::Character& character = layout.characters[i];
      const Font::Glyph& glyph = font.GetGlyph(character.code, layout.fontSize, outline);
      // A glyph without a texture has nothing to draw, but the characters after it keep their
      // places, as each has its own x.
      if (!glyph.texture) continue;
      const float x = origin.x + character.x;
      const Rect rect{glyph.rect.left + x, glyph.rect.bottom + origin.y, glyph.rect.right + x,
                      glyph.rect.top + origin.y};
      const Color own = character.hasColor ? character.color.WithAlpha(Alpha()) : GetColor();
      // A flat colour overrides the colours from markup, so a shadow or outline has one colour
      // throughout.
      canvas.DrawQuad(glyph.texture, rect, glyph.uv, {flatColor.value_or(own)});
    }
  }
}

}  // namespace fk
