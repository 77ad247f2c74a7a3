#pragma once

#include <string>
#include <string_view>

// The game's own log lines: silent unless enabled, and wrapped in their tag's prefix and suffix.
namespace fk::Logger {

void Init(bool isEnabled);
// For a caller whose text is costly to build.
bool IsEnabled();
void ConfigureTagDisplay(std::string tag, std::string prefix, std::string suffix);
std::string GetOutputText(std::string_view tag, std::string_view text);

void Debug(std::string_view text);
void Debug(std::string_view tag, std::string_view text);
void Warning(std::string_view text);
void Warning(std::string_view tag, std::string_view text);
void Error(std::string_view text);
void Error(std::string_view tag, std::string_view text);

}  // namespace fk::Logger
