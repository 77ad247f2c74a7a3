#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/xml.h"

struct zip;

namespace fk {

// Packed content: the built-in resources, read from their file, or one bundle in memory.
//
// An asset type T has `static std::shared_ptr<T> Load(Archive&, const std::string& name)`, which gives nothing when
// the archive has no such asset and throws when it is broken. An asset is shared for as long as anybody holds it.
class Archive : public std::enable_shared_from_this<Archive> {
 public:
  // Throws ContentError when the bytes are no archive, or an entry's name would leave its folder.
  static std::shared_ptr<Archive> Open(std::string name, std::string bytes);
  static std::shared_ptr<Archive> OpenFile(const std::filesystem::path& file);
  ~Archive();

  const std::string& Name() const { return m_name; }
  std::vector<std::string> Entries() const;
  bool Has(std::string_view entry) const { return m_entries.contains(entry); }
  // Nothing for an unknown entry; ContentError for a broken one.
  std::optional<std::string> Read(std::string_view entry) const;
  std::optional<XmlElement> ReadXml(std::string_view entry) const;

  // Nothing when the asset is missing or broken; a broken one is logged.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    const Loader load = [](Archive& archive, const std::string& asset) -> std::shared_ptr<void> {
      return T::Load(archive, asset);
    };
    return std::static_pointer_cast<T>(LoadShared(typeid(T), name, load));
  }

 private:
  using Loader = std::shared_ptr<void> (*)(Archive&, const std::string&);
  Archive() = default;
  void ListEntries();
  std::shared_ptr<void> LoadShared(std::type_index type, const std::string& name, Loader load);

  std::string m_name;
  std::string m_bytes;
  zip* m_zip = nullptr;
  std::map<std::string, uint64_t, std::less<>> m_entries;
  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> m_assets;
};

// The content that ships inside the client.
namespace Resources {

// The folder "data" beside the running program.
std::filesystem::path DataFolder();
Archive& BuiltIn();

template <class T>
std::shared_ptr<T> Load(const std::string& name) {
  return BuiltIn().Load<T>(name);
}

}  // namespace Resources

// Whether a relative name, joined to a folder, stays inside it.
bool StaysInsideFolder(std::string_view name);

}  // namespace fk
