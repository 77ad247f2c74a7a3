/*
 * Styles a label in two ways: from the stored fields of a LabelStyle, or from tags such as
 * "<fontsize:24>" written into the text itself. For the second, the tags are all collected first,
 * then applied in the order of the text and erased from it, so the later of two tags for the same
 * property wins. Names and values are compared in lower case. A tag with an unknown name changes
 * nothing on the label but is still removed.
 */
#include "ui/framework/text/label_style.h"

#include "app/util/parse_util.h"

namespace fk {
namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF, kOpaqueBlack = 0x000000FF;

// Owns its strings, because the text they come from is being erased while the tags are still in
// use. The whole keeps its original case and spaces, so that it can be found again.
struct Tag {
  std::string whole, name, value;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Shifts only the ASCII capitals; other bytes, such as those of Japanese text in UTF-8, pass
  // unchanged.
  for (char& character : lower) character += character >= 'A' && character <= 'Z' ? 'a' - 'A' : 0;
  return lower;
}

// From a "<" to the first ">" after the first ":". Neither the name nor the value is empty or runs across a line break.
std::vector<Tag> FindTags(std::string_view text) {
  std::vector<Tag> tags;
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    // The offsets of 2 leave room for at least one character of name and of value: in "<a:b>" the
    // colon is found at 2 and the end at 4.
    const size_t colon = text.find(':', open + 2);
    const size_t close = colon == text.npos ? colon : text.find('>', colon + 2);
    // If this "<" has no colon or end after it, no later one can have them either.
    if (close == text.npos) break;
    const std::string_view name = Trim(text.substr(open + 1, colon - open - 1));
    const std::string_view value = Trim(text.substr(colon + 1, close - colon - 1));
    // Moves on to the next "<" rather than past the end, so in "a < b\n<pos:1,2>" the stray "<" is
    // rejected and the real tag is still found.
    if (name.find('\n') != name.npos || value.find('\n') != value.npos) continue;
    tags.push_back({std::string(text.substr(open, close - open + 1)), Lower(name), Lower(value)});
    open = close;
  }
  return tags;
}

template <class E>
std::optional<E> FromLowerName(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (Lower(member.name) == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

std::optional<Pivot> ReadPivot(std::string_view name) {
  // Shortens the names to those of the enum: "middleleft" becomes "left", "middlecenter" becomes
  // "center" and "topcenter" becomes "top", while "topleft" stays. The 1 taken off the size is the
  // literal's closing null.
  if (name == "middleleft" || name == "middlecenter" || name == "middleright")
    name.remove_prefix(std::size("middle") - 1);
  if (name == "topcenter" || name == "bottomcenter") name.remove_suffix(std::size("center") - 1);
  return FromLowerName<Pivot>(name);
}

std::optional<Vec2> ReadPair(std::string_view value, float fallback) {
  const std::optional<std::vector<float>> numbers = ParseUtil::SplitFloatArray(value, fallback);
  // Numbers after the second are ignored.
  if (!numbers || numbers->size() < 2) return std::nullopt;
  return Vec2((*numbers)[0], (*numbers)[1]);
}

void ApplyTag(Label& label, std::string_view name, std::string_view value) {
  if (name == "pivot") label.SetPivot(ReadPivot(value).value_or(label.GetPivot()));
  if (name == "pos") label.GetNode()->SetPosition(ReadPair(value, 0).value_or(label.GetNode()->Position()));
  if (name == "depth") label.SetDepth(ParseUtil::ParseInt(value, label.Depth()));
  if (name == "overflow") label.SetOverflow(FromLowerName<Label::Overflow>(value).value_or(label.GetOverflow()));
  if (name == "width") label.SetWidth(ParseUtil::ParseInt(value, ToInt(label.Width())));
  if (name == "height") label.SetHeight(ParseUtil::ParseInt(value, ToInt(label.Height())));
  if (name == "color" || name == "fontcolor") label.SetColor(ParseUtil::ParseHexColor(value, kOpaqueWhite));
  if (name == "fontsize") label.SetFontSize(ParseUtil::ParseInt(value, label.FontSize()));
  // An unknown style turns the effect off, whereas an unknown pivot or overflow keeps the label's
  // current one.
  if (name == "effectstyle") label.SetEffectStyle(FromLowerName<Label::Effect>(value).value_or(Label::Effect::None));
  if (name == "effectdistance") label.SetEffectDistance(ReadPair(value, 1).value_or(label.EffectDistance()));
  if (name == "effectdistance2") label.SetEffectDistance2(ReadPair(value, 1).value_or(label.EffectDistance2()));
  if (name == "effectcolor") label.SetEffectColor(ParseUtil::ParseHexColor(value, kOpaqueBlack));
}

}  // namespace

FK_RECORD(LabelStyle) { FK_FIELDS(m_tintColor, m_effectType, m_effectColor, m_effectOffset, m_effectOffset2); }

void LabelStyle::SetLabelStyle(Label* label, bool enableTintColor, bool enableEffect) const {
  if (!label) return;
  if (enableTintColor) label->SetColor(m_tintColor);
  if (!enableEffect) return;
  label->SetEffectStyle(m_effectType);
  label->SetEffectDistance(m_effectOffset);
  label->SetEffectDistance2(m_effectOffset2);
  label->SetEffectColor(m_effectColor);
}

std::string ApplyStyleTags(Label& label, std::string text) {
  for (const Tag& tag : FindTags(text)) {
    ApplyTag(label, tag.name, tag.value);
    // Erases each copy of the tag. The search resumes where the last copy stood, so copies side by
    // side are caught. A repeated tag finds nothing left to erase on its second turn.
    for (size_t at = 0; (at = text.find(tag.whole, at)) != text.npos;) text.erase(at, tag.whole.size());
  }
  return text;
}

}  // namespace fk
