/*
 * Turns a string into coloured characters and breaks them into lines. SetText strips the markup
 * once; Wrap can then run again for another size or width, as it rebuilds the lines and each
 * character's x from the same characters.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace fk {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverBeginsLine = U"、。，．）」』！？ー";

std::optional<Color> ReadColorTag(std::u32string_view text) {
  constexpr size_t kDigits = 6;
  if (text.size() < kDigits + 2 || text[0] != '[' || text[kDigits + 1] != ']') return std::nullopt;
  const std::string digits = ToUtf8(text.substr(1, kDigits));
  unsigned rgb = 0;
  // Parsing has to reach the last digit; otherwise the brackets stay in the text as ordinary
  // characters.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr != digits.data() + digits.size())
    return {};
  return Color::FromRgba(rgb << 8 | 0xFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (before == ' ') return true;
  return std::max(before, after) >= kFirstIdeograph && kNeverBeginsLine.find(after) == kNeverBeginsLine.npos;
}

}  // namespace

void TextLayout::SetText(std::string_view text, bool readsMarkup) {
  const std::u32string codes = ToCodePoints(text);
  std::vector<Color> colors;
  characters.clear();
  for (std::u32string_view rest = codes; !rest.empty();) {
    const std::optional<Color> color = readsMarkup ? ReadColorTag(rest) : std::nullopt;
    if (color || (readsMarkup && rest.starts_with(U"[-]"))) {
      // Colours nest: "[-]" returns to the colour before. One without an open colour is swallowed
      // too.
      if (color) colors.push_back(*color);
      if (!color && !colors.empty()) colors.pop_back();
      rest.remove_prefix(rest.find(']') + 1);
    } else {
      characters.push_back({rest.front(), !colors.empty(), colors.empty() ? Color() : colors.back()});
      rest.remove_prefix(1);
    }
  }
}

void TextLayout::Wrap(int size, float maxWidth) {
  Font& font = Global<Font>();
  fontSize = size;
  splitsWord = false;
  lines.clear();
  // The <= gives an empty text one empty line, and another after a final line break.
  for (size_t first = 0; first <= characters.size();) {
    size_t end = first, lastBreak = first;
    bool isFull = false;
    float x = 0;
    for (; end < characters.size() && characters[end].code != '\n'; ++end) {
      Character& character = characters[end];
      if (end > first && MayBreakBetween(characters[end - 1].code, character.code)) lastBreak = end;
      character.x = x;
      x += font.Advance(character.code, size);
      // A blank may hang over the edge. Each line takes at least one character, however narrow the
      // width, or the loop would not end.
      isFull = x > maxWidth && end > first && character.code != ' ';
      if (isFull) break;
    }
    if (isFull) {
      splitsWord |= lastBreak == first;
      if (lastBreak > first) end = lastBreak;
      // The width leaves out one trailing blank. With advances of 10 and a width of 30, "ab cd"
      // breaks before the c, and the first line is 20 wide.
      x = characters[end - (characters[end - 1].code == ' ')].x;
    }
    lines.push_back({first, end, x});
    first = isFull ? end : end + 1;
  }
}

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

}  // namespace fk
