/*
 * Keeps bundles as zip files in one folder under the temporary path. The file name holds no hash,
 * so Read hashes the whole file each time and treats another version or a damaged file as absent.
 */
#include "engine/assets/bundle_cache.h"

#include <openssl/sha.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace fk::BundleCache {
namespace {

// Whatever the name is, the file lies directly in the folder.
std::filesystem::path FileOf(std::string name) {
  // "ui/common" becomes "ui%common.zip".
  std::ranges::replace(name, '/', '%');
  return Folder() / (name + ".zip");
}

}  // namespace

std::filesystem::path Folder() { return Global<Platform>().TemporaryCachePath() / "bundles"; }

std::string HashOf(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits for each byte: 10 gives 0a, and the text has 64 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> Read(const std::string& name, std::string_view hash) {
  std::optional<std::string> bytes = ReadWholeFile(FileOf(name));
  if (bytes && HashOf(*bytes) != hash) bytes.reset();
  return bytes;
}

void Store(const std::string& name, std::string_view bytes) {
  if (!WriteWholeFile(FileOf(name), bytes)) Log::Warning("Cannot write " + FileOf(name).string());
}

void Clear() {
  std::error_code error;
  // A folder that does not exist is no error here.
  std::filesystem::remove_all(Folder(), error);
  if (error) Log::Warning(fmt::format("Cannot clear {}: {}", Folder().string(), error.message()));
}

}  // namespace fk::BundleCache
