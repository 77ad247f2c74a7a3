/*
 * Stores each result in a file named by its key's hash. Get decodes that file if it can, and
 * otherwise makes the result and writes it.
 */
#include "tools/pack/cache.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "tools/pack/hash.h"

namespace fk::pack {
namespace {

// A stored result is a row of length-prefixed fields: the number of entries, then each name and its bytes.
void PutField(std::string& out, std::string_view field) {
  const uint64_t size = field.size();
  out.append(reinterpret_cast<const char*>(&size), sizeof size).append(field);
}

std::optional<std::string> TakeField(std::string_view& in) {
  uint64_t size = 0;
  if (in.size() < sizeof size) return std::nullopt;
  std::memcpy(&size, in.data(), sizeof size);
  in.remove_prefix(sizeof size);
  // Checked before the text is taken, so a field cut short yields nothing rather than a shorter
  // string.
  if (in.size() < size) return std::nullopt;
  std::string field(in.substr(0, size));
  in.remove_prefix(size);
  return field;
}

std::string Encode(const Entries& entries) {
  std::string out;
  PutField(out, std::to_string(entries.size()));
  for (const Entry& entry : entries) {
    PutField(out, entry.name);
    PutField(out, entry.bytes);
  }
  return out;
}

std::optional<Entries> Decode(std::string_view in) {
  const auto count = TakeField(in);
  Entries entries;
  while (!in.empty()) {
    auto name = TakeField(in);
    auto bytes = TakeField(in);
    if (!name || !bytes) return std::nullopt;
    entries.push_back({std::move(*name), std::move(*bytes)});
  }
  // Catches a file cut off exactly between two entries: a count of "3" with two entries read is
  // refused. An absent count never matches either.
  if (count != std::to_string(entries.size())) return std::nullopt;
  return entries;
}

}  // namespace

Entries Cache::Get(std::string_view key, const std::function<Entries()>& make) const {
  const fs::path file = m_folder / Sha256(key);
  if (fs::exists(file)) {
    // A file that does not decode falls through, to be made again and replaced.
    if (auto stored = Decode(ReadFile(file))) return std::move(*stored);
  }
  Entries made = make();
  // Reached only if make returns, so a failure is never stored.
  WriteAtomically(file, Encode(made));
  return made;
}

}  // namespace fk::pack
