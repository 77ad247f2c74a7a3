/*
 * Opens a zip with libzip, from memory or from a file, indexes the names of its entries and reads
 * them on demand. Open and OpenFile both end in ListEntries, so an archive with a name that leads
 * outside is never handed out. Assets go through LoadShared, which keeps weak pointers by type and
 * name: holders share one copy, and the archive itself keeps none alive.
 */
#include "engine/assets/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace fk {
namespace {

// An archive may come from a server, and its directory can claim any size.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

}  // namespace

// Takes "ui/a..b.png" but not "ui/../b.png", as only whole parts count. The set of forbidden
// characters needs its length, 2, because its zero character would otherwise end it.
bool StaysInsideFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return false;
  return std::ranges::none_of(SplitWords(name, "/"), [](std::string_view part) { return part == ".." || part == "."; });
}

std::shared_ptr<Archive> Archive::Open(std::string name, std::string bytes) {
  std::shared_ptr<Archive> archive(new Archive());
  archive->m_name = std::move(name);
  archive->m_bytes = std::move(bytes);
  // libzip reads these bytes in place, without a copy. They are therefore moved into m_bytes
  // first, and must not change while the archive lives.
  zip_source_t* source = zip_source_buffer_create(archive->m_bytes.data(), archive->m_bytes.size(), 0, nullptr);
  if (source && !archive->m_bytes.empty()) archive->m_zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (!archive->m_zip) {
    zip_source_free(source);
    throw ContentError(archive->m_name + ": not an archive");
  }
  archive->ListEntries();
  return archive;
}

// Its entries are read from the file as they are asked for, so that the whole is never held in memory.
std::shared_ptr<Archive> Archive::OpenFile(const std::filesystem::path& file) {
  std::shared_ptr<Archive> archive(new Archive());
  archive->m_name = file.stem().string();
  int error = 0;
  archive->m_zip = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!archive->m_zip) {
    const bool isUnread = error == ZIP_ER_NOENT || error == ZIP_ER_OPEN || error == ZIP_ER_READ;
    throw ContentError(file.string() + (isUnread ? ": cannot be read" : ": not an archive"));
  }
  archive->ListEntries();
  return archive;
}

void Archive::ListEntries() {
  for (zip_int64_t i = 0; i < zip_get_num_entries(m_zip, 0); ++i) {
    const char* entry = zip_get_name(m_zip, i, 0);
    if (!entry || !StaysInsideFolder(entry)) throw ContentError(m_name + ": an entry's name leaves the archive");
    // Of two entries with the same name, the first is kept.
    m_entries.emplace(entry, i);
  }
}

Archive::~Archive() {
  // Closes without writing, and while m_bytes, which libzip may still read, exists.
  if (m_zip) zip_discard(m_zip);
}

std::vector<std::string> Archive::Entries() const {
  std::vector<std::string> names;
  for (const auto& [name, index] : m_entries) names.push_back(name);
  return names;
}

std::optional<std::string> Archive::Read(std::string_view entry) const {
  const auto found = m_entries.find(entry);
  if (found == m_entries.end()) return std::nullopt;
  zip_stat_t stat;
  // The claimed size is checked before memory is set aside for it.
  if (zip_stat_index(m_zip, found->second, 0, &stat) == 0 && stat.size <= kLargestEntry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_zip, found->second, 0), zip_fclose);
    std::string bytes(stat.size, '\0');
    char beyond = 0;
    // The checksum is verified only by reading past the end.
    if (file && zip_fread(file.get(), bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size) &&
        zip_fread(file.get(), &beyond, 1) == 0) {
      return bytes;
    }
  }
  throw ContentError(fmt::format("{}/{}: damaged", m_name, entry));
}

std::optional<XmlElement> Archive::ReadXml(std::string_view entry) const {
  const std::optional<std::string> source = Read(entry);
  if (!source) return std::nullopt;
  return XmlElement::Parse(*source, fmt::format("{}/{}", m_name, entry));
}

std::shared_ptr<void> Archive::LoadShared(std::type_index type, const std::string& name, Loader load) {
  // This reference stays valid if the loader loads further assets, since adding to a map does not
  // move its elements.
  std::weak_ptr<void>& shared = m_assets[{type, name}];
  std::shared_ptr<void> asset = shared.lock();
  try {
    // The strong pointer is set first, or the new asset would die at once. After a null result or
    // an exception the weak pointer is still empty, so the next request tries again.
    if (!asset) shared = asset = load(*this, name);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Cannot load {} from {}: {}", name, m_name, error.what()));
  }
  return asset;
}

std::filesystem::path Resources::DataFolder() {
  // The link leads to the running program, so the working directory does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

Archive& Resources::BuiltIn() {
  struct Holder {
    std::shared_ptr<Archive> archive = Archive::OpenFile(DataFolder() / "builtin.zip");
  };
  return *Global<Holder>().archive;
}

}  // namespace fk
