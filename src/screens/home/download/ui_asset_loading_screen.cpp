/*
 * Compares the device with the current resource version, loads the bundle manifest and, if
 * anything is out of date or missing, downloads master data and bundles before it changes the
 * scene. AssetDownloadProc drives all of this as one routine that awaits each step in turn;
 * callback-style calls are awaited through the setters of flags and results. The manifest is
 * loaded before the uncached bundles are listed, and the new resource version is stored last.
 */
#include "screens/home/download/ui_asset_loading_screen.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/core/logger.h"
#include "app/state/game_state_mgr.h"
#include "model/account/user_model.h"
#include "model/master/master_list_model.h"
#include "model/storage/local_data_model.h"
#include "net/client/connection_info.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {
namespace {

// The values are keys into the master texts of this screen's category, so inserting or reordering
// entries changes the text shown. The second group counts on from 1001, which makes kGiveUp 1004.
enum TextKey {
  kChecking = 1,
  kUpToDate,
  kDownloading,
  kDownloaded,
  kPercentageFormat,
  kCountFormat,
  kFailedTitle = 1001,
  kFailedMessage,
  kRetry,
  kGiveUp,
};

std::string Text(int key) { return MasterText(UIAssetLoadingScreen::CATEGORY_NUM, key); }

bool IsSameResourceVersion(const std::string& apiResourceVer) {
  return LocalDataModel::GetModel()->GetValue(LocalDataModel::kLocalResourceVersion) == apiResourceVer;
}

void UpdateLocalResourceVersion(const std::string& resourceVersion) {
  LocalDataModel::GetModel()->SetValue(LocalDataModel::kLocalResourceVersion, resourceVersion);
}

// An absent list is treated as an empty one.
std::vector<std::string> UncachedBundles() {
  return AssetBundleManager::GetNotCachedAssetBundleds().value_or(std::vector<std::string>());
}

Routine UntilNothingLoads() {
  co_await Until([] { return !AssetBundleManager::IsLoading(); });
}

// Ends when the player wants to try again; giving up leaves the scene.
Routine ShowFailedAssetDownloadWindow() {
  const Flag retry;
  if (const Ref<UICommonWindow> window = co_await UIManager::CreateUI<UICommonWindow>(ResourceId::CommonWindow)) {
    window->OpenYesNoWindow(
        Text(kFailedTitle), Text(kFailedMessage), Text(kRetry), Text(kGiveUp), retry.Setter(),
        [] { GameStateMgr::instance()->GoToStartScene(); }, false);
  }
  // Giving up does not set the flag, so the caller's loop stays suspended here instead of starting
  // another attempt.
  co_await retry;
}

// Repeats until a manifest object exists. Its absence once loading has ended is what counts as a
// failure, and the player is asked before each new attempt. Simulate mode skips all of it.
Routine LoadAssetBundleManifest() {
  if (AssetBundleManager::IsSimulateMode) co_return;
  AssetBundleManager::Init();
  while (true) {
    AssetBundleManager::DownloadManifest(AssetBundles::Utility::GetPlatformName());
    co_await UntilNothingLoads();
    if (AssetBundleManager::AssetBundleManifestObject()) co_return;
    co_await ShowFailedAssetDownloadWindow();
  }
}

// Reports whether a download is needed. A "no" takes long enough for the screen to be read.
Routine CheckDownloadCoroutine(Callback<void(bool)> onComplete) {
  const double start = Time::Real();
  const bool isSameVersion = IsSameResourceVersion(ConnectionInfo::ResourceVer());
  const bool hasMasters = MasterListModel::GetModel()->LoadMasterFromLocal();
  co_await LoadAssetBundleManifest();
  // One reason is enough. The bundles are listed only if the version and the masters are in order,
  // and by then the manifest has been loaded.
  const bool isRequired = !isSameVersion || !hasMasters || !UncachedBundles().empty();
  // A required download goes on at once. Otherwise a check that took 2 seconds waits 1 more, to
  // reach the minimum of 3.
  co_await Until([&] { return isRequired || Time::Real() - start >= UIAssetLoadingScreen::DISP_TIME_MINIMUM_SEC; });
  onComplete(isRequired);
}

Routine DownloadMasterDataCoroutine() {
  const Flag listed;
  MasterListModel::GetModel()->RequestMasterList(listed.Setter());
  co_await listed;
}

// The order of the tests matters: a player who has finished neither step goes to the initial
// settings first, and only one who has finished both reaches home.
void FinishAssetDownload() {
  const auto player = UserModel::GetModel()->Self();
  GameStateMgr* game = GameStateMgr::instance();
  if (!player->IsFinishedInitialSetting()) return game->ChangeScene(Define::Scene::INITIAL_SETTINGS);
  if (!player->IsTutorialFinish()) return game->ChangeTutorialScene();
  game->ChangeScene(Define::Scene::HOME);
}

}  // namespace

FK_COMPONENT(UIAssetLoadingScreen, UIBase) {
  FK_FIELDS(m_messageLabel, m_loadFileNumLabel, m_loadPercentageLabel, m_loadingGauge);
}

void UIAssetLoadingScreen::Open() {
  UIBase::Open();
  StartRoutine(AssetDownloadProc());
}

Routine UIAssetLoadingScreen::AssetDownloadProc() {
  UpdateLoadingProgress(0, 0);
  SetMessage(kChecking);
  const Result<bool> isRequireDownload;
  co_await CheckDownloadCoroutine(isRequireDownload.Setter());
  if (co_await isRequireDownload) {
    co_await ViewUICoroutine(ResourceId::ConfirmDownloadWindow);
    SetMessage(kDownloading);
    co_await DownloadMasterDataCoroutine();
    co_await DownloadAssetBundlesCoroutine();
    // Stored only after both downloads. If the versions differed and the run breaks off earlier,
    // the next check still finds the difference and asks for the download again.
    UpdateLocalResourceVersion(ConnectionInfo::ResourceVer());
    SetMessage(kDownloaded);
  } else {
    SetMessage(kUpToDate);
  }
  FinishAssetDownload();
}

// Requests the first missing bundle until its name has left the list. A finished operation strikes
// out its own name, and a failed bundle stays in front, so it is the next one tried.
Routine UIAssetLoadingScreen::DownloadAssetBundlesCoroutine() {
  std::vector<std::string> missing = UncachedBundles();
  const int fileCount = static_cast<int>(missing.size());
  while (!missing.empty()) {
    const std::string abName = missing.front();
    // The manager fetches nothing that it holds, and what it holds may be an older version.
    if (AssetBundleManager::IsAssetBundleDownloaded(abName)) {
      // Lets running loads finish before the reset takes away the state they belong to.
      co_await UntilNothingLoads();
      AssetBundleManager::Reset();
    }

    bool isError = false;
    AssetBundleManager::LoadAssetBundle(abName);
    while (const auto operation = AssetBundleManager::InProgressOperation()) {
      co_await NextFrame();
      // Unfinished operations and those of other kinds are only waited for; finished downloads
      // alone change the list and the progress.
      if (!operation->IsDone() || !dynamic_cast<AssetBundleDownloadOperation*>(operation.get())) continue;
      if (operation->error().empty()) {
        std::erase(missing, operation->abName());
      } else {
        Logger::Error("Download Failed: " + operation->abName());
        isError = true;
      }
      AssetBundleManager::UnloadAssetBundle(abName);
      const int loadedCount = fileCount - static_cast<int>(missing.size());
      Logger::Debug(Format("ダウンロード数: {0}/{1}", loadedCount, fileCount));
      UpdateLoadingProgress(fileCount, loadedCount);
    }
    // The second test catches a request that ended without an error but left its name on the list.
    // Without the window, the loop would repeat that request at once.
    if (isError || std::ranges::count(missing, abName) > 0) co_await ShowFailedAssetDownloadWindow();
  }
}

void UIAssetLoadingScreen::SetMessage(int key) { m_messageLabel->SetText(Text(key)); }

// A total of 0 means that nothing is being counted: the labels go blank, the gauge stands at 0 and
// the division is avoided. With 3 of 8 files the ratio is 0.375 and the percentage 37, as the cast
// drops the fraction.
void UIAssetLoadingScreen::UpdateLoadingProgress(int totalFileNum, int loadedFileNum) {
  const bool isCounting = totalFileNum != 0;
  const float ratio = isCounting ? static_cast<float>(loadedFileNum) / static_cast<float>(totalFileNum) : 0;
  m_loadPercentageLabel->SetText(isCounting ? Format(Text(kPercentageFormat), static_cast<int>(ratio * 100)) : "");
  m_loadFileNumLabel->SetText(isCounting ? Format(Text(kCountFormat), loadedFileNum, totalFileNum) : "");
  m_loadingGauge->SetImmediateValue(ratio);
}

}  // namespace fk
