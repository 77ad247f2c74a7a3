#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Downloaded bundles on disk, one version of each. A file counts only while its SHA-256 is the hash asked for.
namespace fk::BundleCache {

std::filesystem::path Folder();
// In lower-case hexadecimal.
std::string HashOf(std::string_view bytes);

std::optional<std::string> Read(const std::string& name, std::string_view hash);
inline bool IsVersionCached(const std::string& name, std::string_view hash) { return Read(name, hash).has_value(); }
void Store(const std::string& name, std::string_view bytes);
void Clear();

}  // namespace fk::BundleCache
