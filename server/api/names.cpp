/*
 * Trims a name, refuses it if it is unreadable, of a wrong length or holds a forbidden word, and
 * returns the trimmed form.
 */
#include "server/api/names.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cctype>

#include "server/state/refusal.h"

namespace fk::server {

std::string CheckedName(const Masters& masters, std::string name, size_t shortest) {
  constexpr size_t kLongest = 10;
  // For a name of only spaces the search gives npos, which wraps to 0 when 1 is added, so
  // everything is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  name.erase(0, name.find_first_not_of(' '));
  const bool hasControls = std::ranges::any_of(name, [](unsigned char byte) { return std::iscntrl(byte); });
  // Must precede utf8::distance, which throws on malformed text.
  Require(utf8::is_valid(name) && !hasControls, Status::ForbiddenWord, "The name cannot be shown");
  // Counts code points, not bytes: "é" is one, though it takes two bytes.
  const size_t length = utf8::distance(name.begin(), name.end());
  Require(length >= shortest && length <= kLongest, Status::BadLength, "The name is too short or too long");

  std::string lower = name;
  // Only this copy is lowered, so the name keeps its capitals. The table's words must be in lower
  // case to match.
  for (char& byte : lower) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  for (const TableRow& row : masters.Table("forbidden_words")) {
    Require(lower.find(row.Text("word")) == lower.npos, Status::ForbiddenWord, "The name holds a forbidden word");
  }
  return name;
}

}  // namespace fk::server
