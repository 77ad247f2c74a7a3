/*
 * Reads whole files into strings, replaces them by renaming a finished copy, and lists folders in
 * a repeatable order. Failed opens, reads and writes throw a FileError that names the file.
 */
#include "tools/pack/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace fk::pack {

FileError::FileError(const fs::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

FileError::FileError(const fs::path& file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw FileError(file, "cannot be opened");
  // The file was opened at its end, so the position is its size.
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) throw FileError(file, "cannot be read");
  return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::random_device random;
  // In the same folder, so the rename stays within one file system. The random part keeps packers
  // apart, and the leading dot hides the file from ListFolder.
  const fs::path partial = file.parent_path() / fmt::format(".partial-{:x}{:x}", random(), random());
  std::ofstream out(partial, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));  // NOLINT(bugprone-suspicious-stringview-data-usage): sized
  // Closed before the check, since buffered bytes may fail only when flushed.
  out.close();
  if (!out) {
    fs::remove(partial);
    throw FileError(file, "cannot be written");
  }
  fs::rename(partial, file);
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
  if (!fs::is_regular_file(file) || ReadFile(file) != bytes) WriteAtomically(file, bytes);
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
  std::vector<fs::path> paths;
  if (!fs::is_directory(folder)) return paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.path().filename().string().starts_with('.')) paths.push_back(entry.path());
  }
  // The directory iterator promises no order.
  std::ranges::sort(paths);
  return paths;
}

std::vector<fs::path> ListFiles(const fs::path& path) {
  if (fs::is_regular_file(path)) return {path};
  std::vector<fs::path> files;
  // Each subfolder's files stand together at its place in the sorted list.
  for (const fs::path& child : ListFolder(path)) std::ranges::move(ListFiles(child), std::back_inserter(files));
  return files;
}

}  // namespace fk::pack
