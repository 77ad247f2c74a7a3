/*
 * Fills placeholders such as {0}, {1,8} and {0:N2} from a list of values. FormatList finds the
 * braces, FillPlaceholder splits index, width and format, and FormatValue treats the value by its
 * type. For numbers, ReadNumberStyle turns the format into a NumberStyle, which FormatNumber
 * applies. A placeholder that cannot be filled is copied as ordinary text.
 */
#include "app/util/format.h"

#include "engine/core/strings.h"

namespace fk {
namespace {

// These keep a hostile pattern from asking for gigabytes.
constexpr int kWidest = 256;
constexpr size_t kMostDigits = 32;

// What a format asks for, whether it was a letter or a picture of digits. The prefix and suffix
// can be views into the format text, so a style must not outlive it.
struct NumberStyle {
  size_t leastWholeDigits = 1;
  size_t leastDecimals = 0, mostDecimals = 0;
  bool isGrouped = false;
  std::string_view prefix, suffix;
};

// A long double holds every 64-bit integer exactly.
std::string FormatNumber(long double value, const NumberStyle& style) {
  // A percent sign anywhere in the suffix scales the value: 0.256 with "P1" gives "25.6%".
  if (style.suffix.find('%') != style.suffix.npos) value *= 100;
  const size_t decimals = std::min(style.mostDecimals, kMostDigits);
  // Rounding happens on one scaled integer, so a carry reaches the whole part: 9.996 with two
  // decimals becomes 1000 and then "10.00".
  const long double scaled = std::round(std::abs(value) * std::pow(10.0L, decimals));
  std::string whole = fmt::format("{:.0f}", scaled);
  // Drops the "0" of a zero value, so that only the padding below decides how many zeros appear.
  // 0.05 with two decimals is "5", padded to "005" and split into "0" and "05".
  whole.erase(0, whole.find_first_not_of('0'));
  const size_t leastDigits = style.leastWholeDigits + decimals;
  if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), '0');

  std::string fraction = whole.substr(whole.size() - decimals);
  whole.resize(whole.size() - decimals);
  while (fraction.size() > style.leastDecimals && fraction.back() == '0') fraction.pop_back();
  // Works from the right: for "1234567" the commas go in at 4 and then at 1, giving "1,234,567".
  for (size_t end = whole.size(); style.isGrouped && end > 3;) whole.insert(end -= 3, ",");
  // The sign depends on the rounded value too, so -0.001 with two decimals is "0.00" without a
  // minus.
  return fmt::format("{}{}{}{}{}{}", value < 0 && scaled != 0 ? "-" : "", style.prefix, whole,
                     fraction.empty() ? "" : ".", fraction, style.suffix);
}

// Nothing for a format that asks for no more than the plain number.
std::optional<NumberStyle> ReadNumberStyle(std::string_view format) {
  if (format.empty()) return std::nullopt;
  const std::optional<uint8_t> digits = ToNumber<uint8_t>(format.substr(1));
  // A letter, alone or with a number after it, is a standard format; otherwise the text is
  // searched for a picture made of 0 and #.
  if (std::isalpha(static_cast<unsigned char>(format[0])) && (digits || format.size() == 1)) {
    const size_t decimals = digits.value_or(2);
    switch (std::toupper(format[0])) {
      // Here the number means whole digits, not decimals: 42 with "D5" gives "00042".
      case 'D': return NumberStyle{.leastWholeDigits = std::max<size_t>(digits.value_or(1), 1)};
      case 'F': return NumberStyle{.leastDecimals = decimals, .mostDecimals = decimals};
      case 'N': return NumberStyle{.leastDecimals = decimals, .mostDecimals = decimals, .isGrouped = true};
      case 'P':
        return NumberStyle{.leastDecimals = decimals, .mostDecimals = decimals, .isGrouped = true, .suffix = "%"};
      default: return std::nullopt;
    }
  }

  size_t first = format.find_first_of("0#");
  if (first == format.npos) return std::nullopt;
  // A point right before the first digit belongs to the picture, not to the prefix, so ".00" asks
  // for two decimals and no whole digit.
  if (first > 0 && format[first - 1] == '.') --first;
  const size_t end = format.find_last_of("0#") + 1;
  const std::string_view picture = format.substr(first, end - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view fraction = picture.substr(whole.size());
  const auto count = [](std::string_view part, char digit) -> size_t { return std::ranges::count(part, digit); };
  // "$#,##0.0# pts" gives at least one whole digit, one to two decimals, grouping, the prefix "$"
  // and the suffix " pts".
  return NumberStyle{count(whole, '0'),     count(fraction, '0'),    count(fraction, '0') + count(fraction, '#'),
                     count(whole, ',') > 0, format.substr(0, first), format.substr(end)};
}

std::string FormatValue(const std::string& text, std::string_view /*format*/) { return text; }
std::string FormatValue(DateTime time, std::string_view format) { return time.ToString(format); }

template <class Number>
std::string FormatValue(Number number, std::string_view format) {
  const std::string plain = fmt::format("{}", number);
  if constexpr (std::is_integral_v<Number>) {
    if (format.starts_with('X') || format.starts_with('x')) {
      // The number is the least width: 255 with "X4" gives "00FF".
      const int width = ToNumber<uint8_t>(format.substr(1)).value_or(1);
      return format[0] == 'X' ? fmt::format("{:0{}X}", number, width) : fmt::format("{:0{}x}", number, width);
    }
  }
  const std::optional<NumberStyle> style = ReadNumberStyle(format);
  if (!style || !std::isfinite(number)) return plain;
  // Through its shortest text, so that 1.15f rounds as it reads.
  return FormatNumber(
      std::is_integral_v<Number> ? static_cast<long double>(number) : ToNumber<long double>(plain).value_or(number),
      *style);
}

// From what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, const std::vector<FormatArg>& values) {
  // Only the first colon separates, so those in {0:HH:mm} stay part of the format.
  const std::string_view place = inside.substr(0, inside.find(':'));
  const std::string_view format = inside.substr(std::min(place.size() + 1, inside.size()));
  const size_t comma = place.find(',');
  const std::optional<size_t> index = ToNumber<size_t>(Trim(place.substr(0, comma)));
  // No comma means width 0, while a comma without a readable number leaves this empty and the
  // placeholder is refused.
  const std::optional<int> width = comma == place.npos ? 0 : ToNumber<int>(Trim(place.substr(comma + 1)));
  if (!index || *index >= values.size() || !width || *width > kWidest || *width < -kWidest) return std::nullopt;

  const std::string text = values[*index].ToString(format);
  // The lower limit of 0 means that text longer than the width is kept whole, not cut.
  const std::string padding(std::max(std::abs(*width) - static_cast<int>(CountCharacters(text)), 0), ' ');
  // A negative width puts the blanks behind the text: {0,-5} with "ab" gives "ab" and three
  // blanks.
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  return std::visit([format](const auto& value) { return FormatValue(value, format); }, m_value);
}

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& values) {
  std::string text;
  while (!pattern.empty()) {
    // Stops at the next brace of either kind; if that is another "{", this one opens no
    // placeholder.
    const size_t close = pattern.front() == '{' ? pattern.find_first_of("{}", 1) : pattern.npos;
    const bool isPlaceholder = close != pattern.npos && pattern[close] == '}';
    if (const auto filled = isPlaceholder ? FillPlaceholder(pattern.substr(1, close - 1), values) : std::nullopt) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      // A doubled brace yields a single one, so "{{0}}" comes out as "{0}".
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace fk
