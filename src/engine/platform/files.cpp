/*
 * Reads and writes files whole, reporting failure through the return value.
 */
#include "engine/platform/files.h"

#include <unistd.h>

#include <fstream>

namespace fk {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after it was measured counts as a failure; an empty one gives an empty
  // string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The draft lies beside the target, so the rename stays within one folder, and the process id
  // keeps two processes' drafts apart.
  const std::filesystem::path draft = fmt::format("{}~{}", file.string(), getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));  // NOLINT(bugprone-suspicious-stringview-data-usage): sized
  // Closing flushes the buffer, so a late write error shows before the old file is replaced.
  stream.close();
  if (stream) std::filesystem::rename(draft, file, error);
  if (stream && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace fk
