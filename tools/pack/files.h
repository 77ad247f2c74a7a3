// Reading, writing and listing files, and the error that names a broken one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fk::pack {

namespace fs = std::filesystem;

// A failure whose message already starts with the file at fault.
class FileError : public std::runtime_error {
 public:
  FileError(const fs::path& file, std::string_view reason);
  FileError(const fs::path& file, int line, std::string_view reason);
};

std::string ReadFile(const fs::path& file);

// Readers see the old file or the new one, never a part, even when several packers run at once.
void WriteAtomically(const fs::path& file, std::string_view bytes);

// Leaves a file that already holds these bytes untouched.
void WriteIfChanged(const fs::path& file, std::string_view bytes);

// What a folder holds directly, in name order and without hidden files. A missing folder is empty.
std::vector<fs::path> ListFolder(const fs::path& folder);

// Every file under a folder in the same order, or the path itself when it is a file.
std::vector<fs::path> ListFiles(const fs::path& path);

}  // namespace fk::pack
