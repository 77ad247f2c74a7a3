/*
 * Turns loose text into numbers, colours and lists. ReadFloat is the shared core: ParseFloat and
 * ParseInt add a default to its result, and Split uses it to judge the first item before handing
 * each item to one of those two. Colours take their own path through an integer parser.
 */
#include "app/util/parse_util.h"

#include "engine/core/strings.h"

namespace fk::ParseUtil {
namespace {

std::optional<float> ReadFloat(Text str) {
  std::string_view text = Trim(str.value_or(""));
  // Drops one leading plus, so "+5" reads as 5. "+-5" keeps its plus, as it would otherwise pass
  // for -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<float> number = ToNumber<float>(text);
  // Infinities and NaN count as unreadable, so callers get their default instead.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

template <class Number>
std::optional<std::vector<Number>> Split(Text str, Number defaultValue, Number (*parse)(Text, Number)) {
  if (!str || str->empty()) return std::nullopt;
  // Starting with one empty part means "[]" gives a single unreadable item, hence an empty list.
  std::vector<std::string> parts(1);
  for (const char c : *str) {
    if (c == ',') {
      parts.emplace_back();
    } else if (c != '[' && c != ']' && c != ' ') {
      // Brackets and spaces vanish wherever they stand, so "1 0" becomes 10.
      parts.back() += c;
    }
  }
  std::vector<Number> numbers;
  if (!ReadFloat(parts.front())) return numbers;
  // Later items that cannot be read take the default: "[1,x,3]" with default 0 gives 1, 0, 3.
  for (const std::string& part : parts) numbers.push_back(parse(part, defaultValue));
  return numbers;
}

}  // namespace

float ParseFloat(Text str, float defaultValue) { return ReadFloat(str).value_or(defaultValue); }

int ParseInt(Text str, int defaultValue) {
  const std::optional<float> number = ReadFloat(str);
  return number ? ToInt(*number) : defaultValue;
}

Color ParseHexColor(Text hex, uint32_t defaultHexColor) {
  std::string_view digits = Trim(hex.value_or(""));
  while (digits.starts_with('#')) digits.remove_prefix(1);
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, 16);
  // The digits must be used up to the end; "12G" or a number beyond 32 bits gives the default.
  return ConvertHexColor(error == std::errc() && end == digits.end() ? number : defaultHexColor);
}

std::optional<std::vector<int>> SplitIntArray(Text str, int defaultValue) { return Split(str, defaultValue, ParseInt); }

std::optional<std::vector<float>> SplitFloatArray(Text str, float defaultValue) {
  return Split(str, defaultValue, ParseFloat);
}

}  // namespace fk::ParseUtil
