#pragma once

#include <string>

#include "engine/api.h"

namespace fk {

// A look that a screen gives a label when a value changes.
struct LabelStyle {
  FK_TYPE(LabelStyle);

  LabelStyle() = default;
  explicit LabelStyle(Color tint) : m_tintColor(tint) {}
  LabelStyle(Color tint, Label::Effect effect, Color effectColor, Vec2 offset, Vec2 offset2 = {1, 1})
      : m_tintColor(tint),
        m_effectType(effect),
        m_effectColor(effectColor),
        m_effectOffset(offset),
        m_effectOffset2(offset2) {}

  void SetLabelStyle(Label* label, bool enableTintColor = true, bool enableEffect = true) const;

  Color m_tintColor = Color::White();
  Label::Effect m_effectType = Label::Effect::None;
  Color m_effectColor = Color::Black();
  Vec2 m_effectOffset;
  Vec2 m_effectOffset2;
};

// Applies each "<name:value>" of the text to the label, and returns the text without them.
std::string ApplyStyleTags(Label& label, std::string text);

}  // namespace fk
