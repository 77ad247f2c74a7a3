#pragma once

#include "app/core/singleton.h"
#include "model/storage/local_file_storage.h"

namespace fk {

// One encrypted file in a folder of its own. Both are named by the digest of a fixed name.
class SingleFileStorage {
 public:
  std::optional<Bytes> Load() { return m_fileStorage.GetFileBytes(m_hashedFileName); }
  bool Save(ByteView bytes) { return m_fileStorage.SaveFileBytes(m_hashedFileName, bytes); }
  bool SetAside() { return m_fileStorage.SetAside(m_hashedFileName); }
  bool DeleteFile() { return m_fileStorage.DeleteAllFile(); }

  const std::filesystem::path& DataDirPath() const { return m_dataDirPath; }
  const std::string& HashedFileName() const { return m_hashedFileName; }

 protected:
  SingleFileStorage(const std::filesystem::path& root, std::string_view dirName, std::string_view fileName,
                    CipherKey key);

 private:
  std::filesystem::path m_dataDirPath;
  std::string m_hashedFileName;
  LocalFileStorage m_fileStorage;
};

// The file of the key-value store, among the data that persists.
class LocalDataStorage : public SingleFileStorage, public Singleton<LocalDataStorage> {
 public:
  static constexpr char LOCAL_DIR_NAME[] = "_local_data";
  static constexpr char FILE_NAME[] = "_ud";

  LocalDataStorage();
};

// The last master list downloaded, in the cache folder.
class MasterDataStorage : public SingleFileStorage, public Singleton<MasterDataStorage> {
 public:
  static constexpr char LOCAL_DIR_NAME[] = "master";
  static constexpr char FILE_NAME[] = "d";

  MasterDataStorage();
};

}  // namespace fk
