/*
 * Text helpers. Trimming and splitting return views into the caller's text, which must outlive
 * them; the conversions and type names return strings of their own.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>
#include <utf8cpp/utf8.h>

#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "engine/core/ref.h"

namespace fk {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // After the last word this is npos: substr then takes the rest, and the next search finds
    // nothing, which ends the loop.
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::u32string ToCodePoints(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string codePoints;
  for (auto next = text.begin(); next != text.end();) {
    // Copies the valid run, then puts one replacement for one bad byte and goes on behind it: 'a',
    // 0xFF, 'b' gives a, U+FFFD, b.
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codePoints));
    if (invalid == text.end()) break;
    codePoints += kReplacement;
    next = invalid + 1;
  }
  return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
  return text;
}

std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  // The demangler allocates with malloc, and free accepts the null it returns on failure.
  std::free(readable);
  // Searches back from the first '<', so that scopes inside template arguments don't count:
  // fk::Ref<fk::Rect> becomes Ref<fk::Rect>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

void ThrowDeadRef(const std::type_info& pointerType) {
  throw std::logic_error("used a missing or destroyed " + TypeName(pointerType));
}

}  // namespace fk
