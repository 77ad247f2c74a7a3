/*
 * Reads and writes whole files and turns tab-separated text into rows that are asked by column
 * name. A table passes through ReadFile, ReadLines and ReadTable in turn, and its cells stay text
 * until a caller asks a TableRow for a number. Absence is an empty optional in ReadFile and
 * ParseNumber; the layers above them turn it into an exception that names the file.
 */
#include "server/state/files.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace fk::server {
namespace {

// Inner empty pieces are kept, but an empty text gives no pieces and a trailing separator adds
// none: "a,,b" gives three pieces, "a,b," gives two.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A read that comes up short, say because the file shrank since its size was taken, counts as a
  // failure.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // The draft lies beside the target, so that the rename stays within one file system. The flush
  // brings out write errors before the old file is replaced.
  const std::string draft = file.string() + ".new";
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): sized
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("Cannot write " + draft);
  }
  std::filesystem::rename(draft, file);
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error("Cannot read " + file.string());
  auto lines = Split(*text, '\n');
  std::erase_if(lines, [](const std::string& line) { return line.empty() || line.front() == '#'; });
  return lines;
}

std::optional<int> ParseNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Without the check of the end, "12x" would pass as 12. Signs other than a minus, spaces, an
  // empty text and numbers too large for an int also give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

const std::string& TableRow::Text(const std::string& column) const {
  const auto cell = m_cells.find(column);
  if (cell == m_cells.end()) throw std::runtime_error(fmt::format("{}: no column \"{}\"", m_file, column));
  return cell->second;
}

std::vector<int> TableRow::Ints(const std::string& column) const {
  std::vector<int> numbers;
  // An empty cell gives an empty list, whereas Int throws on it.
  for (const std::string& piece : Split(Text(column), ',')) numbers.push_back(ToInt(piece));
  return numbers;
}

int TableRow::ToInt(const std::string& text) const {
  const auto number = ParseNumber(text);
  if (!number) throw std::runtime_error(fmt::format("{}: \"{}\" is not a number", m_file, text));
  return *number;
}

std::vector<TableRow> ReadTable(const std::filesystem::path& file) {
  std::vector<std::string> columns;
  std::vector<TableRow> rows;
  for (const std::string& line : ReadLines(file)) {
    auto values = Split(line, '\t');
    if (columns.empty()) {
      columns = std::move(values);
      continue;
    }
    // Split drops an empty last cell, so a short row is filled up with empty texts; cells beyond
    // the header are cut off.
    values.resize(columns.size());
    std::map<std::string, std::string> cells;
    for (size_t i = 0; i < columns.size(); ++i) cells[columns[i]] = std::move(values[i]);
    rows.emplace_back(file.filename().string(), std::move(cells));
  }
  return rows;
}

}  // namespace fk::server
