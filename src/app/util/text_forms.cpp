/*
 * Builds short texts from vectors, flags and JSON, in one pass over the input and without checking
 * that it is well formed.
 */
#include "app/util/text_forms.h"

#include "app/util/format.h"

namespace fk {

std::string MonoExtensions::ToShortString(Vec2 v) { return Format("({0:F3}, {1:F3})", v.x, v.y); }

std::string MonoExtensions::ToDetailsString(std::span<const bool> array) {
  std::string text = "(";
  for (const bool flag : array) text += Format("{0}, ", flag);
  return text + ")";
}

std::string JsonExtensions::PrettifyJson(std::string_view origJson) {
  constexpr int kIndentAfter = 4, kIndentBefore = 3;
  std::string text;
  int level = 0;
  const auto breakLine = [&](int indent) {
    // Surplus closing braces make the level negative, which must not reach the size_t cast.
    text += '\n' + std::string(static_cast<size_t>(std::max(level, 0)) * indent, ' ');
  };
  char previous = ' ';
  for (const char c : origJson) {
    // The level changes before the break, so a closing brace is indented by the level outside it:
    // leaving level 2 gives 3 spaces, while text after an opening brace at level 1 gets 4.
    level += (c == '{') - (c == '}');
    if (c == '}') breakLine(kIndentBefore);
    text += c;
    // A comma right after a closing brace does not break the line, so the next member follows on
    // that line.
    if (c == '{' || (c == ',' && previous != '}')) breakLine(kIndentAfter);
    previous = c;
  }
  return text;
}

}  // namespace fk
