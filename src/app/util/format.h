#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/util/date_time.h"
#include "engine/core/enum.h"

namespace fk {

// A value for a placeholder: a number, a text, a date-time, a bool, an enumeration, or an optional one of these.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::string text) : m_value(std::move(text)) {}
  FormatArg(std::string_view text) : m_value(std::string(text)) {}
  FormatArg(const char* text) : m_value(std::string(text ? text : "")) {}
  FormatArg(DateTime time) : m_value(time) {}
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  FormatArg(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      m_value = std::string(value ? "True" : "False");
    } else if constexpr (NamedEnum<T>) {
      m_value = EnumName(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      m_value = value;
    } else {
      m_value = static_cast<int64_t>(value);
    }
  }
  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

  // A number takes "D2", "F1", "N0", "P0", "X8" or a picture such as "00", "#,0" and "0.0#"; halves round away from 0.
  // A date-time takes a pattern of DateTime::ToString.
  std::string ToString(std::string_view format = {}) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime> m_value;
};

// Fills "{index[,width][:format]}", and reads "{{" and "}}" as braces. Patterns come from servers, so this never
// throws: a placeholder that is malformed, or has no value, stays as it is.
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatList(pattern, {FormatArg(values)...});
}

}  // namespace fk
