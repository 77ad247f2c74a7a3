/*
 * Clears the downloaded data from the start screen and checks what goes and what stays. The first
 * test signs in to fill the bundle folder, the banner folder and the master data, then compares
 * them after Cancel and again after Ok. The second taps Ok while the window is already closing and
 * checks that the screen can still be used.
 */
#include "app/bundles/asset_bundle_manager.h"
#include "engine/assets/bundle_cache.h"
#include "model/storage/data_storage.h"
#include "model/storage/local_data_model.h"
#include "tests/support/game_test.h"
#include "ui/framework/map/tile_texture_manager.h"

namespace fk {
namespace {

class ClearCacheTest : public GameTest {
 protected:
  static std::ptrdiff_t FilesIn(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return 0;
    // Subfolders are counted as well as files, so 0 means that the folder is empty or does not
    // exist.
    return std::ranges::distance(std::filesystem::recursive_directory_iterator(folder));
  }
  static std::string Stored(const char* key) { return LocalDataModel::GetModel()->GetValue(key); }
  static bool HasMasters() { return MasterDataStorage::instance()->Load().has_value(); }
};

TEST_F(ClearCacheTest, EverythingDownloadedGoesAndTheAccountStays) {
  Play("account veteran\n include sign_in.steps");
  // Waits for a first banner picture on disk, without which the count of 0 at the end would mean
  // nothing.
  RunUntil([] { return FilesIn(TileTextureManager::BannerDirPath()) > 0; });
  const std::ptrdiff_t bundles = FilesIn(BundleCache::Folder()), tiles = FilesIn(TileTextureManager::BannerDirPath());
  ASSERT_GT(bundles, 0);
  ASSERT_TRUE(HasMasters());
  const std::string code = Stored(LocalDataModel::kLoginCode);
  const std::string version = Stored(LocalDataModel::kLocalResourceVersion);

  Play(R"(tap Footer/MenuTab
          tap MenuTopWindow/ToTitle
          tap CommonWindow/Yes
          include title.steps
          tap StartScreen/ClearCache
          tap ClearCacheWindow/Cancel
          wait closed ClearCacheConfirm)");
  EXPECT_EQ(FilesIn(BundleCache::Folder()), bundles);
  // Not an exact count, unlike that of the bundles: more pictures may have been saved since the
  // first one was seen.
  EXPECT_GE(FilesIn(TileTextureManager::BannerDirPath()), tiles);
  EXPECT_TRUE(HasMasters());

  Play(R"(tap StartScreen/ClearCache
          tap ClearCacheWindow/Ok
          wait window ClearCacheCompleteWindow)");
  EXPECT_EQ(FilesIn(BundleCache::Folder()), 0);
  EXPECT_EQ(FilesIn(TileTextureManager::BannerDirPath()), 0);
  EXPECT_FALSE(HasMasters());
  EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("ui_menu"));
  EXPECT_EQ(Stored(LocalDataModel::kLoginCode), code);
  EXPECT_EQ(Stored(LocalDataModel::kLocalResourceVersion), version);
}

// Cancel and then Ok, quicker than the window closes: the curtain that Ok lowers would wait for ever on the closed
// window.
TEST_F(ClearCacheTest, AnOkTappedAsTheWindowClosesDoesNothing) {
  Play("account veteran\n include title.steps\n tap StartScreen/ClearCache\n wait window ClearCacheConfirm");
  // Measured while the window is still open, because the second tap goes to a position and not to
  // a named button.
  const Vec2 ok = drive::ScreenRect(*drive::FindActive("ClearCacheWindow/Ok").at(0)).Center();
  // Node positions start at the screen's centre with y upwards, those of a tap at the top left
  // corner with y downwards: a centre of 0, 0 becomes half the width and half the height. The last
  // two steps show that the start screen still answers.
  Play(fmt::format(R"(tap ClearCacheWindow/Cancel
                      tap {:.0f} {:.0f}
                      wait closed ClearCacheConfirm
                      wait 2
                      tap StartScreen/ClearCache
                      wait window ClearCacheConfirm)",
                   ok.x + kScreenSize.x / 2, kScreenSize.y / 2 - ok.y));
}

}  // namespace
}  // namespace fk
