#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fk {

// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
// Replaces the file in one step, so that a failure leaves the old one. Makes the folder if it is missing.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fk
