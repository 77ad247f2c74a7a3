#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk::server {

// The bytes of a regular file, or nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces a file in one step, so that a reader never sees half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The lines of a text file, without blank lines and # comments.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// The whole text as a decimal number, or nothing.
std::optional<int> ParseNumber(std::string_view text);

// One row of a content table. A missing column or a bad number throws, naming the file.
class TableRow {
 public:
  TableRow(std::string file, std::map<std::string, std::string> cells)
      : m_file(std::move(file)), m_cells(std::move(cells)) {}

  const std::string& Text(const std::string& column) const;
  int Int(const std::string& column) const { return ToInt(Text(column)); }
  // Numbers separated by commas.
  std::vector<int> Ints(const std::string& column) const;

 private:
  int ToInt(const std::string& text) const;

  std::string m_file;
  std::map<std::string, std::string> m_cells;
};

// Reads tab-separated rows whose first line names the columns.
std::vector<TableRow> ReadTable(const std::filesystem::path& file);

}  // namespace fk::server
