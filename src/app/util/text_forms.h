#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// Texts for debug displays and log lines.
namespace fk {

namespace MonoExtensions {

// "(1.000, -2.500)"
std::string ToShortString(Vec2 v);
// "(True, False, )"
std::string ToDetailsString(std::span<const bool> array);

template <class... Parts>
std::string PathCombine(std::filesystem::path root, const Parts&... parts) {
  return (root / ... / parts).string();
}

}  // namespace MonoExtensions

namespace JsonExtensions {
// Breaks lines at braces and commas, without regard to quoting.
std::string PrettifyJson(std::string_view origJson);
}  // namespace JsonExtensions

enum class DataDumpOption { DeepDump = 1, PrivateParam = 2, DeclaredOnly = 4 };

// Dumps of objects are empty, so that no record reaches a log through them.
namespace DataDumpUtil {
std::string GetDumpStr(const auto& /*data*/, DataDumpOption /*flag*/) { return {}; }
std::string GetDumpStr(const auto& /*data*/, std::string_view /*name*/, DataDumpOption /*flag*/) { return {}; }
void DebugLog(const auto& /*data*/, DataDumpOption /*flag*/) {}
void DebugLog(const auto& /*data*/, std::string_view /*name*/, DataDumpOption /*flag*/) {}
}  // namespace DataDumpUtil

}  // namespace fk
