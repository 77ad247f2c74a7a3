#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace fk {

std::string_view Trim(std::string_view text);
// The non-empty pieces between any of the separators.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

// The whole text as a number, whatever the locale.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Bytes that are not UTF-8 become the replacement character.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
inline size_t CountCharacters(std::string_view text) { return ToCodePoints(text).size(); }

// The name of a class without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace fk
