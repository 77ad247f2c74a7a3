#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/util/date_time.h"
#include "engine/core/math.h"

namespace fk {

// Lenient parsers: what cannot be read gives the caller's default. An absent text counts as an empty one.
namespace ParseUtil {

using Text = std::optional<std::string_view>;

float ParseFloat(Text str, float defaultValue = 0);
// Reads a float and truncates it, so that large values lose their last digits.
int ParseInt(Text str, int defaultValue = 0);
// Hexadecimal RRGGBBAA, with or without "#".
Color ParseHexColor(Text hex, uint32_t defaultHexColor);
inline Color ConvertHexColor(uint32_t hex) { return Color::FromRgba(hex); }
// "[1, 10]". Nothing for an empty text, and an empty list when the first item is no number.
std::optional<std::vector<int>> SplitIntArray(Text str, int defaultValue = 0);
std::optional<std::vector<float>> SplitFloatArray(Text str, float defaultValue = 0);
inline std::optional<DateTime> ParseNullableDateTime(Text timeStr) { return DateTime::Parse(timeStr.value_or("")); }

}  // namespace ParseUtil

namespace StringUtility {
inline std::optional<DateTime> ToDateTime(ParseUtil::Text dateStr) { return ParseUtil::ParseNullableDateTime(dateStr); }
}  // namespace StringUtility

}  // namespace fk
