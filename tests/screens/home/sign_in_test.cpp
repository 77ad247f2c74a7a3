/*
 * Plays sign-in, account take-over, naming and download where something goes wrong: a code the
 * server does not know, a store that cannot be written, a refused request or an incomplete cache.
 * Scripts drive the screens, and the tests then compare the stored values, the user model and the
 * number of requests. The order of steps matters where the store is spoiled, since what was saved
 * before that is what has to survive.
 */
#include "app/bundles/asset_bundle_manager.h"
#include "engine/assets/bundle_cache.h"
#include "model/account/user_model.h"
#include "model/storage/data_storage.h"
#include "model/storage/local_data_model.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

class SignInTest : public GameTest {
 protected:
  static std::string Stored(const char* key) { return LocalDataModel::GetModel()->GetValue(key); }

  // A file in the place of the store's folder.
  static void SpoilTheStore() {
    const std::filesystem::path folder = LocalDataStorage::instance()->DataDirPath();
    // A link cannot be created where something already exists, so the folder goes first.
    std::filesystem::remove_all(folder);
    // The folder above may not exist yet, and the link needs it.
    std::filesystem::create_directories(folder.parent_path());
    // Nothing can be created below a path that is not a folder. Unlike missing permissions, this
    // stops a root user too.
    std::filesystem::create_symlink("/dev/null", folder);
  }
};

TEST_F(SignInTest, AnUnknownCodeIsReplacedByANewAccount) {
  // Set before the script starts the game, so that the first login is made with this code.
  m_play.nextUserCode = "NOBODY000000";
  Play("include title.steps\n expect requests /user/create 1");
  const std::string code = Stored(LocalDataModel::kLoginCode);
  EXPECT_NE(code, "NOBODY000000");
  EXPECT_NE(UserModel::GetModel()->Self()->Id, 0);
  Play("expect text StartScreen/UserId ID: " + code);
}

TEST_F(SignInTest, TheVersionCheckIsRepeatedWhileTheResourcesAreOld) {
  Play("account veteran\n server refuse /version/check 10016 3\n include title.steps\n expect requests /user/login 1");
  // Three refusals and the check that passes make at least four.
  EXPECT_GE(m_play.Server().RequestCount("/version/check"), 4);
}

TEST_F(SignInTest, TheGameQuitsWhenANewCodeCannotBeStored) {
  m_play.Client();
  SpoilTheStore();
  // Without a stored code the new account would be lost at the next start, so the game must quit
  // before it logs in.
  Play("wait quit\n expect requests /user/login 0");
}

TEST_F(SignInTest, ATakeOverThatCannotBeStoredKeepsTheOldAccount) {
  // The first account sets a take-over password and its ID is noted from the clipboard. Then a
  // second account, named Other, starts the game, and it is the one that the take-over would
  // replace.
  Play(R"(account veteran
          include sign_in.steps
          tap Footer/MenuTab
          tap MenuTopWindow/TakeOver
          tap TakeOverSettingWindow/Copy
          note clipboard
          tap CommonWindow/Ok
          tap TakeOverSettingWindow/Set
          tap First/Input
          type otter2pond
          tap Second/Input
          type otter2pond
          tap InputTakeOverPasswordWindow/Ok/On
          wait closed InputTakeOverPasswordWindow
          account veteran Other
          include title.steps)");
  const std::string oldCode = Stored(LocalDataModel::kLoginCode);
  // Spoiled only now, when the code of Other has been stored and read.
  SpoilTheStore();
  Play(R"(tap StartScreen/TakeOver
          tap Id/Input
          retype
          tap Password/Input
          type otter2pond
          tap TakeOverDeviceWindow/Ok/On
          expect contains CommonWindow/Message could not be saved)");
  EXPECT_EQ(Stored(LocalDataModel::kLoginCode), oldCode);
  EXPECT_EQ(UserModel::GetModel()->Self()->Nickname, "Other");
}

TEST_F(SignInTest, AnEmptyNameStaysOnTheDeviceAndABlankIsSent) {
  // Ok with an empty name must send nothing, so the count is still 0 half a second later.
  Play(R"(include title.steps
          tap StartScreen/Start
          tap UserPolicyWindow/Agree
          tap ConfirmDownloadWindow/Ok
          wait window RegisterUserNameWindow
          tap RegisterUserNameWindow/Ok
          wait 0.5
          expect requests /user/setnickname 0)");
  drive::FindActive("RegisterUserNameWindow/Name").front()->GetInChildren<TextInput>()->SetValue(" ");
  // Whether a blank will do is the server's to say.
  Play(R"(tap RegisterUserNameWindow/Ok
          expect text CommonWindow/Title Check the name
          expect requests /user/setnickname 1
          tap CommonWindow/Ok
          wait window RegisterUserNameWindow)");
}

TEST_F(SignInTest, TheVersionIsStoredOnlyAfterAWholeDownload) {
  // One bundle is refused once, and No declines to try again. The other bundles may have arrived,
  // but the version must stay empty: once stored, it would mark the download as complete.
  Play(R"(account veteran
          allow error Download Failed
          server refuse /release/1.0.1/Android/ui_menu 503 1
          include title.steps
          tap StartScreen/Start
          tap ConfirmDownloadWindow/Ok
          tap CommonWindow/No
          include title.steps)");
  EXPECT_EQ(Stored(LocalDataModel::kLocalResourceVersion), "");
  // The refusal is used up, so this download finishes and the version is stored.
  Play("include sign_in.steps");
  EXPECT_NE(Stored(LocalDataModel::kLocalResourceVersion), "");
}

TEST_F(SignInTest, ABundleInMemoryThatTheCacheLacksIsDownloadedAgain) {
  Play("account veteran\n include title.steps");
  const std::string first = AssetBundleManager::GetNotCachedAssetBundleds()->front();
  AssetBundleManager::LoadAssetBundle(first);
  RunUntil([&] { return AssetBundleManager::IsAssetBundleDownloaded(first); });
  // Removes the files while the bundle loaded above stays in memory, so the two disagree about
  // what is there.
  BundleCache::Clear();

  Play("include sign_in.steps");
  // Had the copy in memory been taken for a cached file, that bundle would still be listed here.
  EXPECT_THAT(*AssetBundleManager::GetNotCachedAssetBundleds(), testing::IsEmpty());
}

}  // namespace
}  // namespace fk
