/*
 * Builds a zip archive in memory with libzip and returns its bytes. Zip adds the entries in their
 * given order, closes the archive into a buffer source and reads that back. Fixed dates and
 * compression settings keep the time of packing out of the result.
 */
#include "tools/pack/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace fk::pack {
namespace {

using namespace std::string_view_literals;

// A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below: 0, 1
// and 1 give 33.
constexpr zip_uint16_t kFirstOfJanuary1980 = (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;
// libzip writes nothing at all for an archive without entries.
constexpr std::string_view kEmptyArchive = "PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv;

void Add(zip_t* archive, const Entry& entry) {
  // The final 0 leaves the bytes with the entry, uncopied, so entries must outlive zip_close,
  // which reads them.
  zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // libzip owns the source only once the add succeeds. A name already present makes it fail.
    zip_source_free(source);
    throw std::runtime_error(fmt::format("cannot add {}: {}", entry.name, zip_strerror(archive)));
  }
  const bool alreadyCompressed = entry.name.ends_with(".png") || entry.name.ends_with(".ogg");
  zip_set_file_compression(archive, index, alreadyCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel);
  zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
    throw std::runtime_error(zip_error_strerror(zip_source_error(source)));
  }
  std::string bytes(stat.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string Zip(const Entries& entries) {
  if (entries.empty()) return std::string(kEmptyArchive);

  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
  if (!archive) {
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("cannot start an archive: " + reason);
  }
  zip_error_fini(&error);
  // The open archive owns one reference and drops it when closed. This second one keeps the buffer
  // alive for ReadAll.
  zip_source_keep(buffer.get());
  try {
    for (const Entry& entry : entries) Add(archive, entry);
    if (zip_close(archive) < 0) throw std::runtime_error(zip_strerror(archive));
  } catch (...) {
    // A failed zip_close leaves the archive open, so both kinds of failure end here.
    zip_discard(archive);
    throw;
  }
  return ReadAll(buffer.get());
}

}  // namespace fk::pack
