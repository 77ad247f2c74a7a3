/*
 * Exercises the account store and the master data cache on real files in a temporary folder, with
 * failed writes, damaged content, links and a size cap. Dropping the models stands for a restart,
 * since the next read must come from disk.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "model/account/take_over_model.h"
#include "model/storage/data_storage.h"
#include "model/storage/local_data_model.h"
#include "tests/model/model_test.h"

namespace fk {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

class Storage : public ModelTest {
 protected:
  static fs::path StoreFile() {
    return LocalDataStorage::instance()->DataDirPath() / LocalDataStorage::instance()->HashedFileName();
  }
  static fs::path CacheDir() { return MasterDataStorage::instance()->DataDirPath(); }

  // Reads the code through a newly made model, so a value that lived only in memory would be
  // missed.
  static std::string CodeAfterRestart() {
    ModelDatabase::ModelAllDelete();
    return LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode);
  }

  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
  }
};

// While it lives, a write fails after a few bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_limit);
    // Only the soft limit drops; the hard one is kept, so that the destructor may raise the soft
    // one again.
    const rlimit tiny{8, m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  // This initializer runs before the constructor's body, so the signal is ignored by the time the
  // limit drops. Otherwise the first write past 8 bytes would end the process instead of returning
  // an error.
  void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit m_limit{};
};

TEST_F(Storage, TheLoginCodeSurvivesAFailedWrite) {
  ASSERT_TRUE(TakeOverModel::GetModel()->SetUserCode("first"));
  bool changed = true;
  {
    const FullDisk full;
    // Delete is tried only after SetUserCode has failed, so changed stays false only if both fail.
    changed = TakeOverModel::GetModel()->SetUserCode("second") ||
              LocalDataModel::GetModel()->Delete(LocalDataModel::kLoginCode);
  }
  EXPECT_FALSE(changed);
  EXPECT_EQ(LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode), "first");
  EXPECT_EQ(CodeAfterRestart(), "first");
  EXPECT_EQ(Names(StoreFile().parent_path()).size(), 1u);
  EXPECT_EQ(fs::status(StoreFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(StoreFile().parent_path()).permissions(), fs::perms::owner_all);
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideNotOverwritten) {
  std::ofstream(StoreFile()) << "damaged";
  EXPECT_EQ(CodeAfterRestart(), "");
  ASSERT_TRUE(TakeOverModel::GetModel()->SetUserCode("new"));
  EXPECT_EQ(CodeAfterRestart(), "new");
  ASSERT_TRUE(TakeOverModel::GetModel()->SetUserCode("newer"));
  // The 7 bytes are the word "damaged", kept whole through two later saves. Two files in the
  // folder mean that those saves set nothing more aside.
  EXPECT_EQ(fs::file_size(StoreFile().string() + ".unreadable-1"), 7u);
  EXPECT_EQ(Names(StoreFile().parent_path()).size(), 2u);
}

TEST_F(Storage, ClearingDeletesFilesAndFollowsNoLink) {
  ASSERT_TRUE(TakeOverModel::GetModel()->SetUserCode("kept"));
  ASSERT_TRUE(MasterDataStorage::instance()->Save(Bytes(3)));
  // The link leads from the cache to the account's folder: a deletion that went through it would
  // take the login code along.
  fs::create_directory_symlink(StoreFile().parent_path(), CacheDir() / "link");
  EXPECT_TRUE(MasterDataStorage::instance()->DeleteFile());
  EXPECT_TRUE(fs::is_empty(CacheDir()));
  EXPECT_EQ(CodeAfterRestart(), "kept");
}

TEST_F(Storage, TheCapDropsTheLeastRecentlyReadEveryTwoMinutes) {
  LocalFileStorage uncapped(CacheDir());
  std::time_t accessed = 1000;
  for (const char* name : {"a", "b", "c"}) {
    uncapped.SaveFileBytes(name, Bytes(20));
    const timespec times[] = {{++accessed, 0}, {0, UTIME_OMIT}};
    utimensat(AT_FDCWD, (CacheDir() / name).c_str(), times, 0);
  }
  LocalFileStorage capped(CacheDir(), 40);
  ASSERT_TRUE(RunUntil([&] { return capped.IsNeedToCheckCapacity(); }));
  // Three files of 20 bytes exceed the cap of 40. Reading "a", the oldest, makes it the newest
  // before the check, so "b" goes and 40 bytes remain. Saving "d" then brings 60 again, which
  // stands because the next check is not yet due.
  EXPECT_TRUE(capped.GetFileBytes("a"));
  EXPECT_THAT(Names(CacheDir()), UnorderedElementsAre("a", "c"));
  capped.SaveFileBytes("d", Bytes(20));
  EXPECT_EQ(Names(CacheDir()).size(), 3u);
}

}  // namespace

}  // namespace fk
