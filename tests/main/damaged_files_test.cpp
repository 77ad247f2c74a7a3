#include <fstream>

#include "engine/assets/bundle_cache.h"
#include "engine/platform/attribution_service.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "model/storage/data_storage.h"
#include "model/storage/local_data_model.h"
#include "tests/support/game_test.h"
#include "ui/framework/map/tile_texture_manager.h"

namespace fk {
namespace {

namespace fs = std::filesystem;

// A file that the client writes, and what its next start makes of it when it is damaged.
struct Written {
  const char* name;
  // Where it lies, asked of the running client.
  fs::path (*path)();
  // The only copy of the account: damaged, it is lost, but kept aside.
  bool isAccount = false;
  // The next start writes it anew, whole.
  bool isRebuilt = false;
  // What the client logs as an error when it finds the file damaged.
  const char* error = nullptr;
};

// For the names of the cases.
void PrintTo(const Written& written, std::ostream* out) { *out << written.name; }

fs::path FirstIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) files.push_back(entry.path());
  return files.empty() ? fs::path() : std::ranges::min(files);
}

const Written kWritten[] = {
    {.name = "Account",
     .path =
         [] { return LocalDataStorage::instance()->DataDirPath() / LocalDataStorage::instance()->HashedFileName(); },
     .isAccount = true,
     .error = "ローカルデータのパースに失敗"},
    {.name = "Preferences", .path = [] { return Global<Platform>().PersistentDataPath() / "preferences.json"; }},
    {.name = "AttributionLog", .path = [] { return AttributionService::EventFile(); }},
    {.name = "MasterData",
     .path =
         [] { return MasterDataStorage::instance()->DataDirPath() / MasterDataStorage::instance()->HashedFileName(); },
     .isRebuilt = true,
     .error = "マスターデータのパースに失敗"},
    {.name = "Bundle", .path = [] { return BundleCache::Folder() / "ui_header.zip"; }, .isRebuilt = true},
    {.name = "MapTile", .path = [] { return FirstIn(TileTextureManager::BannerDirPath()); }, .isRebuilt = true},
};

enum class Damage { Emptied, Halved, Flipped };
constexpr std::pair<Damage, const char*> kDamages[] = {
    {Damage::Emptied, "emptied"}, {Damage::Halved, "cut to half"}, {Damage::Flipped, "its middle byte flipped"}};

void Spoil(const fs::path& file, Damage damage) {
  const uintmax_t size = fs::file_size(file);
  if (damage != Damage::Flipped) return fs::resize_file(file, damage == Damage::Emptied ? 0 : size / 2);
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(size / 2));
  const char byte = static_cast<char>(stream.get() ^ 0xFF);
  stream.seekp(static_cast<std::streamoff>(size / 2));
  stream.put(byte);
}

// A veteran who has been home, where map tiles came, and has turned the music off.
class VeteranDevice : public GameTest {
 protected:
  void SetUp() override {
    Play(R"(account veteran
            come home
            tap Footer/MenuTab
            tap MenuTopWindow/Settings
            tap AppSettingsWindow/Music/Toggle
            tap AppSettingsWindow/Ok
            wait closed AppSettingsWindow)");
    RunUntil([] { return !FirstIn(TileTextureManager::BannerDirPath()).empty(); });
  }

  fs::path Device() const { return m_play.nextStart.dataDir; }
};

TEST_F(VeteranDevice, TheTableNamesEveryFileThatTheClientWrites) {
  std::set<fs::path> named;
  for (const Written& written : kWritten) named.insert(written.path());
  // The rows of these stand for every file of their folder.
  const std::set<fs::path> folders = {BundleCache::Folder(), TileTextureManager::BannerDirPath()};
  Play("restart");
  for (const auto& entry : fs::recursive_directory_iterator(Device())) {
    if (entry.is_regular_file()) {
      EXPECT_TRUE(named.contains(entry.path()) || folders.contains(entry.path().parent_path())) << entry.path();
    }
  }
}

// The same device, copied before each damage and put back after it.
class DamagedFiles : public VeteranDevice, public testing::WithParamInterface<Written> {
 protected:
  void SetUp() override {
    VeteranDevice::SetUp();
    m_code = m_play.userCode;
    m_file = fs::relative(GetParam().path(), Device());
    Play("restart");
    fs::copy(Device(), Kept(), fs::copy_options::recursive);
  }

  fs::path Kept() const { return Device().string() + ".kept"; }
  std::optional<std::string> Bytes(const fs::path& root) const { return ReadWholeFile(root / m_file); }

  void PutBack() {
    Play("restart");
    fs::remove_all(Device());
    fs::copy(Kept(), Device(), fs::copy_options::recursive);
  }

  static std::string StoredCode() { return LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode); }

  std::string m_code;
  fs::path m_file;
};

TEST_P(DamagedFiles, TheNextStartWorksAndKeepsTheAccountUnlessItWasTheAccount) {
  const Written& written = GetParam();
  if (written.error) m_play.AllowError(written.error);
  for (const auto& [damage, description] : kDamages) {
    SCOPED_TRACE(description);
    Spoil(Device() / m_file, damage);
    const std::optional<std::string> spoilt = Bytes(Device());
    m_play.userCode = written.isAccount ? "" : m_code;
    Play("come home\nexpect downloaded");
    if (written.isAccount) {
      EXPECT_NE(StoredCode(), m_code);
      EXPECT_EQ(ReadWholeFile(Device() / (m_file.string() + ".unreadable-1")), spoilt);
    } else {
      Play("expect account");
      EXPECT_EQ(StoredCode(), m_code);
    }
    if (written.isRebuilt) RunUntil([&] { return Bytes(Device()) != spoilt; });
    PutBack();
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(kWritten),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fk
