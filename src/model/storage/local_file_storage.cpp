/*
 * Reads and writes whole files in one folder, with optional encryption and a size cap. File
 * operations run inside Attempt, which turns their exceptions into a logged warning and false. A
 * save goes through a temporary file and a rename. Saves and reads both end with the capacity
 * check, which deletes by access time and so depends on ReadFile updating that time.
 */
#include "model/storage/local_file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/core/logger.h"
#include "engine/core/clock.h"

namespace fk {
namespace {

namespace fs = std::filesystem;

bool Attempt(auto&& operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& error) {
    Logger::Warning(error.what());
    return false;
  }
}

[[noreturn]] void ThrowLastError(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

void SafeCreateDirecctory(const fs::path& path) {
  if (path.empty() || fs::is_directory(path)) return;
  // mkdir makes only one level, so the parents come first. The recursion ends at an existing
  // folder or at the empty parent of a relative path.
  SafeCreateDirecctory(path.parent_path());
  // EEXIST is accepted because the folder may have appeared since the check above.
  if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) ThrowLastError(path);
}

void ReplaceFile(const fs::path& path, ByteView bytes) {
  // mkstemp fills in the X's with a unique name and opens the file for its owner only. Being in
  // the same folder, it can be renamed over the target in one step.
  std::string temporary = path.string() + ".XXXXXX";
  const int file = ::mkstemp(temporary.data());
  if (file < 0) ThrowLastError(path);
  try {
    // write may take only part of the data: if it takes 60 of 100 bytes, the next pass writes the
    // other 40. A call interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
      const ssize_t written = ::write(file, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) ThrowLastError(path);
      if (written > 0) bytes = bytes.subspan(written);
    }
    // The contents must reach the disk before the rename, or a power cut could leave an incomplete
    // file under the final name.
    if (::fsync(file) != 0) ThrowLastError(path);
    fs::rename(temporary, path);
  } catch (...) {
    ::close(file);
    ::unlink(temporary.c_str());
    throw;
  }
  ::close(file);
}

Bytes ReadFile(const fs::path& path) {
  Bytes bytes(fs::file_size(path));
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) ThrowLastError(path);
  // The cap goes by access times, which many mounts do not keep by themselves.
  const timespec accessedNow[] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
  ::utimensat(AT_FDCWD, path.c_str(), accessedNow, 0);
  return bytes;
}

struct StoredFile {
  fs::path path;
  std::int64_t size;
  std::pair<std::time_t, long> accessTime;
};

std::vector<StoredFile> ListFiles(const fs::path& folder) {
  std::vector<StoredFile> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat status{};
    // lstat does not follow links, so links and subfolders neither count towards the cap nor get
    // deleted by it.
    if (::lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      files.push_back({entry.path(), status.st_size, {status.st_atim.tv_sec, status.st_atim.tv_nsec}});
    }
  }
  return files;
}

}  // namespace

LocalFileStorage::LocalFileStorage(fs::path targetDirPath, std::int64_t limitCapacity)
    : m_targetDirPath(std::move(targetDirPath)), m_limitCapacity(limitCapacity) {
  Attempt([this] { SafeCreateDirecctory(m_targetDirPath); });
}

bool LocalFileStorage::SaveFileBytes(const std::string& fileName, ByteView bytes) {
  const bool saved = Attempt([&] {
    // The system may have emptied the cache folder since.
    SafeCreateDirecctory(m_targetDirPath);
    const fs::path path = m_targetDirPath / fileName;
    m_key ? ReplaceFile(path, AES::Encrypt(bytes, *m_key)) : ReplaceFile(path, bytes);
  });
  DeleteOverLimitCapacityFile();
  return saved;
}

std::optional<Bytes> LocalFileStorage::GetFileBytes(const std::string& fileName) {
  std::optional<Bytes> bytes;
  Attempt([&] {
    const fs::path path = m_targetDirPath / fileName;
    if (fs::exists(path)) bytes = m_key ? AES::Decrypt(ReadFile(path), *m_key) : ReadFile(path);
  });
  // Runs after the read, when the bytes are already in memory and the file has a fresh access
  // time, which puts it late in the deletion order.
  DeleteOverLimitCapacityFile();
  return bytes;
}

bool LocalFileStorage::SetAside(const std::string& fileName) {
  return Attempt([&] {
    const fs::path path = m_targetDirPath / fileName;
    if (!fs::exists(path)) return;
    fs::path aside;
    // Takes the first free number, because rename would replace an existing file: with
    // ".unreadable-1" present, the file becomes ".unreadable-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
      aside = path.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(path, aside);
  });
}

bool LocalFileStorage::DeleteAllFile() {
  return Attempt([this] {
    if (!fs::exists(m_targetDirPath)) return;
    for (const auto& entry : fs::directory_iterator(m_targetDirPath)) fs::remove_all(entry.path());
  });
}

bool LocalFileStorage::IsNeedToCheckCapacity() const {
  return m_limitCapacity > 0 && Time::Real() > m_nextCapacityCheckTime;
}

void LocalFileStorage::DeleteOverLimitCapacityFile() {
  if (!IsNeedToCheckCapacity()) return;
  // Set before the work, so a failed listing also waits for the next interval. Between checks the
  // folder may exceed its cap.
  m_nextCapacityCheckTime = Time::Real() + CAPACITY_CHECK_INTERVAL;

  std::vector<StoredFile> files;
  Attempt([&] { files = ListFiles(m_targetDirPath); });
  // Starting at minus the cap makes the sum the number of bytes to free. With a cap of 100 and
  // files of 50, 40 and 30, oldest first, the excess is 20; deleting the 50 brings it to -30 and
  // the rest stay. A file that cannot be deleted is not subtracted, so the next one is tried.
  std::int64_t excess = -m_limitCapacity;
  for (const StoredFile& file : files) excess += file.size;
  std::ranges::stable_sort(files, {}, &StoredFile::accessTime);
  for (const StoredFile& file : files) {
    if (excess > 0 && Attempt([&] { fs::remove(file.path); })) excess -= file.size;
  }
}

}  // namespace fk
