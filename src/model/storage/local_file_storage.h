#pragma once

#include <filesystem>

#include "net/cipher/aes.h"

namespace fk {

// A folder of whole files that only the user can read, optionally encrypted and capped in size. Nothing here throws: a
// failure is a warning in the log and a false or empty result.
class LocalFileStorage {
 public:
  static constexpr double CAPACITY_CHECK_INTERVAL = 120;

  // A capacity of 0 is no cap.
  explicit LocalFileStorage(std::filesystem::path targetDirPath, std::int64_t limitCapacity = 0);
  void SetAes(CipherKey key) { m_key = std::move(key); }

  // The old file stays whole unless the new one was written in full.
  bool SaveFileBytes(const std::string& fileName, ByteView bytes);
  std::optional<Bytes> GetFileBytes(const std::string& fileName);
  // Renames the file, if it exists, to a name that nothing reads or overwrites.
  bool SetAside(const std::string& fileName);
  bool DeleteAllFile();

  bool IsNeedToCheckCapacity() const;
  // Deletes the files least recently used until the rest fit the cap.
  void DeleteOverLimitCapacityFile();

 private:
  std::filesystem::path m_targetDirPath;
  std::int64_t m_limitCapacity;
  std::optional<CipherKey> m_key;
  double m_nextCapacityCheckTime = 0;
};

}  // namespace fk
