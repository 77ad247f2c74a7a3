#pragma once

#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace fk {

// Text. Without a size it is as large as its text; with one it wraps, and by default shrinks until it fits. Lines are
// aligned, and the block placed, by the pivot.
class Label : public Widget {
  FK_TYPE(Label);

 public:
  FK_NESTED_ENUM(Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight);
  FK_NESTED_ENUM(Effect, None, Shadow, Outline, Outline8, ShadowAndOutline8);
  FK_NESTED_ENUM(Alignment, Automatic, Left, Center, Right);

  Label();

  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  // As the player reads it: without markup.
  std::string PlainText() const;
  // Makes a text, such as a player's name, safe to put among markup.
  static std::string Escape(std::string_view text);
  void SetMarkup(bool readsMarkup);

  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  Overflow GetOverflow() const { return m_overflow; }
  void SetOverflow(Overflow overflow);
  void MarkAsChanged() { m_isLaidOut = false; }

  Effect EffectStyle() const { return m_effect; }
  void SetEffectStyle(Effect effect) { m_effect = effect; }
  Color EffectColor() const { return m_effectColor; }
  void SetEffectColor(Color color) { m_effectColor = color; }
  // A shadow's offset to the right and down, or an outline's radius.
  Vec2 EffectDistance() const { return m_effectDistance; }
  void SetEffectDistance(Vec2 distance) { m_effectDistance = distance; }
  // The offset of the shadow that goes with an outline.
  Vec2 EffectDistance2() const { return m_effectDistance2; }
  void SetEffectDistance2(Vec2 distance) { m_effectDistance2 = distance; }
  void SetOutline(Color color);

  Vec2 Size() const override;
  // What the text itself takes up.
  Vec2 PrintedSize() const;
  // Where the next character would stand on the baseline.
  Vec2 EndOfText() const;

  void Draw(Canvas& canvas) override;
  std::optional<Rect> DrawBounds() override;

 private:
  void OnShapeChanged() override { MarkAsChanged(); }
  const TextLayout& Layout() const;
  float LinePitch(int fontSize) const;
  float BlockHeight(const TextLayout& layout) const;
  Vec2 LineOrigin(size_t line) const;
  void DrawGlyphs(Canvas& canvas, Vec2 offset, int outline, std::optional<Color> flatColor) const;

  std::string m_text;
  int m_fontSize = 26;
  int m_maxLines = 0;
  float m_lineSpacing = 0;
  bool m_readsMarkup = true;
  Overflow m_overflow = Overflow::ShrinkContent;
  Alignment m_alignment = Alignment::Automatic;
  Effect m_effect = Effect::None;
  Color m_effectColor = Color::Black();
  Vec2 m_effectDistance{2, 2};
  Vec2 m_effectDistance2{0, 2};
  mutable TextLayout m_layout;
  mutable bool m_isLaidOut = false;
};

}  // namespace fk
