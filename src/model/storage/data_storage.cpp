/*
 * Sets up two encrypted single-file stores that differ in root folder, names and key.
 */
#include "model/storage/data_storage.h"

#include "app/core/settings.h"
#include "engine/platform/platform.h"
#include "net/cipher/md5_utility.h"

namespace fk {

// The path must be initialized before m_fileStorage, whose constructor creates that folder, so the
// members' declared order matters. The key is set before any load or save can run.
SingleFileStorage::SingleFileStorage(const std::filesystem::path& root, std::string_view dirName,
                                     std::string_view fileName, CipherKey key)
    : m_dataDirPath(root / MD5Utility::CalcMd5(dirName)),
      m_hashedFileName(MD5Utility::CalcMd5(fileName)),
      m_fileStorage(m_dataDirPath) {
  m_fileStorage.SetAes(std::move(key));
}

LocalDataStorage::LocalDataStorage()
    : SingleFileStorage(Global<Platform>().PersistentDataPath(), LOCAL_DIR_NAME, FILE_NAME,
                        {Global<Settings>().localDataKey, Global<Settings>().localDataIv}) {}

// This root is a cache, so callers must expect Load to find nothing.
MasterDataStorage::MasterDataStorage()
    : SingleFileStorage(Global<Platform>().TemporaryCachePath(), LOCAL_DIR_NAME, FILE_NAME,
                        {Global<Settings>().masterDataKey, Global<Settings>().masterDataIv}) {}

}  // namespace fk
