/*
 * Downloads asset bundles, counts the references to them and runs all loads through one queue.
 * LoadAssetBundle queues downloads for a bundle and its dependencies, QueueStepper advances the
 * queue on each update, and a finished download lands in the table of loaded bundles or in that of
 * errors. GetLoadedAssetBundle then hands a bundle out once its dependencies are there too. Init
 * has to come first, for the URL and the stepper, and then DownloadManifest, since other bundles
 * are refused without a manifest.
 */
#include "app/bundles/asset_bundle_manager.h"

#include "app/core/define.h"
#include "app/core/logger.h"
#include "app/state/loading_screen.h"
#include "app/util/collections.h"
#include "app/util/format.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace fk {

std::string AssetBundles::Utility::GetPlatformName() { return Platform::kName; }

std::string AssetBundleConfig::HomeBanner::GetAssetBundleName(const std::string& assetName) {
  return Format(AssetBundleNameFormat, assetName);
}

namespace AssetBundleManager {
namespace {

using MonoExtensions::GetDictValue;

constexpr char kTag[] = "ab";

// The state that all functions here share. A bundle's name stands in `downloading` while its
// download is queued or running, and then moves to `loaded` or `errors`.
struct Tables {
  std::string baseDownloadingUrl;
  std::vector<OverrideBaseDownloadingURLDelegate> urlOverrides;
  std::vector<std::string> activeVariants;
  std::shared_ptr<AssetBundleManifest> manifest;
  std::map<std::string, std::shared_ptr<LoadedAssetBundle>> loaded;
  // The last failure of each bundle, forgotten when a new download of it starts.
  std::map<std::string, std::string> errors;
  std::set<std::string> downloading;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
  // The names after variants were chosen, so that unloading releases the very bundles that were
  // loaded.
  std::map<std::string, std::vector<std::string>> dependencies;
  bool isParallel = true;
  Ref<Node> stepper;
};

Tables& TheTables() { return Global<Tables>(); }

// The old manifest serves until this has the new one, or has failed.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull<AssetBundleManifest> {
 public:
  explicit AssetBundleLoadManifestOperation(std::string abName)
      : AssetBundleLoadAssetOperationFull(std::move(abName), "AssetBundleManifest") {}

 private:
  bool Advance() override {
    if (!AssetBundleLoadAssetOperation::Advance()) return false;
    if (GetAsset()) Logger::Debug(kTag, "AssetBundleManifest Loaded");
    if (!error().empty()) Log::Warning(error());
    // An empty asset is stored as well. That leaves no manifest, and ordinary loads are refused
    // until another one has come.
    SetAssetBundleManifestObject(GetAsset());
    return true;
  }
};

// Only a download changes the tables; other operations are simply done.
void ProcessFinishedOperation(const AssetBundleLoadOperation& operation) {
  const auto* download = dynamic_cast<const AssetBundleDownloadOperation*>(&operation);
  if (!download) return;
  Tables& tables = TheTables();
  const std::string& name = download->abName();
  if (download->assetBundle()) {
    tables.loaded[name] = download->assetBundle();
  } else {
    tables.errors[name] =
        Format("Failed downloading bundle {0} from {1}: {2}", name, download->GetSourceURL(), download->error());
  }
  tables.downloading.erase(name);
}

class QueueStepper : public Component {
  void Update() override {
    auto& operations = TheTables().operations;
    for (size_t i = 0; i < operations.size();) {
      // The copy keeps the operation alive after it is erased from the queue, as it is still
      // needed below. An index is used because an update may append to the vector, which would
      // invalidate iterators.
      const std::shared_ptr<AssetBundleLoadOperation> operation = operations[i];
      if (operation->Update()) {
        ++i;
      } else {
        // The index stays where it is: with a, b, c in the queue and b finished, c moves to b's
        // place and is next.
        operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
        ProcessFinishedOperation(*operation);
      }
      // One at a time, only the front operation advances, and the one behind it waits for a later
      // update.
      if (!IsPararellLoadMode()) break;
    }
  }
};

std::string WithSlash(std::string url) { return url.ends_with('/') ? url : url + '/'; }

// The first handler that gives a URL decides, so their order matters.
std::string GetAssetBundleBaseDownloadingURL(const std::string& name) {
  for (const auto& handler : TheTables().urlOverrides) {
    if (std::optional<std::string> url = handler(name)) return *url;
  }
  return BaseDownloadingURL();
}

std::string AddressOf(const std::string& name) {
  const std::string base = GetAssetBundleBaseDownloadingURL(name);
  std::string scheme = base.substr(0, base.find("://"));
  // Through unsigned char, because std::tolower is undefined for a negative char.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "odr" || scheme == "res") {
    // Thrown before the caller has queued this bundle or marked it as downloading.
    throw std::runtime_error("Cannot load bundle " + name +
                             ": on-demand resources and the asset catalog are not supported");
  }
  return WithSlash(base) + name;
}

// Whether nothing new had to start.
bool LoadAssetBundleInternal(const std::string& name, bool isManifest) {
  Tables& tables = TheTables();
  if (const auto bundle = GetDictValue(tables.loaded, name)) {
    // Each load of a bundle that is there adds a reference, which an unload gives back.
    ++bundle->m_ReferencedCount;
    return true;
  }
  // Joins the running download and adds no reference; IsAwaited makes up for that at unloading.
  if (tables.downloading.contains(name)) return true;
  // Returns true because no download starts, so the caller looks up no dependencies. Whoever waits
  // for the bundle learns of the refusal from the error.
  if (!IsSafeBundleName(name)) {
    tables.errors[name] = "Refused the bundle name \"" + name + "\"";
    return true;
  }

  const std::string url = AddressOf(name);
  Logger::Debug(kTag, "Download URL: " + url);
  // The manifest's own bundle has no entry to take a hash from. For other bundles the manifest
  // must be there, which LoadAssetBundle checks.
  const AssetBundleManifest::Entry* entry = isManifest ? nullptr : tables.manifest->Find(name);
  tables.operations.push_back(
      std::make_shared<AssetBundleDownloadOperation>(name, url, entry ? std::optional(entry->hash) : std::nullopt));
  tables.downloading.insert(name);
  // Otherwise a wait for this attempt would see the failure of the one before.
  tables.errors.erase(name);
  return false;
}

void LoadDependencies(const std::string& name) {
  std::vector<std::string> dependencies = TheTables().manifest->GetAllDependencies(name);
  for (std::string& dependency : dependencies) {
    // Replaced in the list itself, so that the table below holds the variant that was really
    // loaded.
    dependency = RemapVariantName(dependency);
    LoadAssetBundleInternal(dependency, false);
  }
  TheTables().dependencies[name] = std::move(dependencies);
}

// A dependency that failed, or was unloaded since, would otherwise spoil its bundle for good.
void RetryMissingDependencies(const std::string& name) {
  for (const std::string& dependency : GetDictValue(TheTables().dependencies, name)) {
    if (!IsAssetBundleDownloaded(dependency)) LoadAssetBundleInternal(dependency, false);
  }
}

// A typed load that joined a running download holds no reference, and would wait for ever if the bundle went.
bool IsAwaited(const std::string& name) {
  return std::ranges::any_of(TheTables().operations, [&](const auto& operation) {
    // Only asset loads count as waiting, not the downloads in the same queue. Each waits for its
    // own bundle and for the dependencies recorded for it.
    return dynamic_cast<AssetBundleLoadAssetOperation*>(operation.get()) &&
           (operation->abName() == name ||
            std::ranges::count(GetDictValue(TheTables().dependencies, operation->abName()), name));
  });
}

void UnloadAssetBundleInternal(const std::string& name) {
  std::string error;
  LoadedAssetBundle* bundle = GetLoadedAssetBundle(name, error);
  // The last reference is not given up while a load still waits for the bundle; the count then
  // stays at 1.
  if (!bundle || (bundle->m_ReferencedCount == 1 && IsAwaited(name))) return;
  --bundle->m_ReferencedCount;
  if (bundle->m_ReferencedCount > 0) return;
  // Taken out of the table before OnUnload runs, so whatever that sets off no longer finds the
  // bundle. `bundle` is not valid after this line.
  TheTables().loaded.extract(name).mapped()->OnUnload();
  Logger::Debug(kTag, name + " has been unloaded successfully");
}

Routine CheckEveryBundle(std::shared_ptr<AssetBundleManifest> manifest, Action onFinish) {
  if (!manifest) co_return onFinish();
  LoadingScreen::instance()->DisplayForAssetBundleLoading();
  for (const AssetBundleManifest::Entry& entry : manifest->Entries()) {
    // One bundle after another: each is downloaded and released before the next is asked for.
    if (entry.name != Platform::kName) co_await DownloadAndCacheAssetBundle(entry.name);
  }
  LoadingScreen::instance()->HideForAssetBundleLoading();
  // Failed downloads do not prevent this, since the wait for a bundle ends on failure too.
  onFinish();
}

Routine AwaitAsset(std::shared_ptr<AssetBundleLoadAssetOperation> operation, Action onDone) {
  // Keeps `onDone` from running inside the call that asked for it, even when the operation is done
  // already. It runs after an error as well.
  co_await NextFrame();
  co_await Until([&] { return operation->IsDone(); });
  if (!operation->error().empty()) Log::Error(operation->error());
  onDone();
}

}  // namespace

void Init() {
  SetSourceAssetBundleURL(Define::AssetBundle::URL());
  Ref<Node>& stepper = TheTables().stepper;
  // A repeated call sets the URL anew but keeps the stepper, as a second one would advance the
  // queue twice per update.
  if (stepper) return;
  stepper = Node::Create("AssetBundleManager");
  stepper->Add<QueueStepper>();
  stepper->MakePersistent();
}

void Reset() {
  Tables& tables = TheTables();
  // The queue is emptied first, so that whatever Abandon sets off cannot change the list being
  // walked. The manifest, the URLs and the variants outlast a reset.
  for (const auto& operation : std::exchange(tables.operations, {})) operation->Abandon();
  tables.loaded.clear();
  tables.errors.clear();
  tables.downloading.clear();
  tables.dependencies.clear();
}

void SetSourceAssetBundleURL(std::string absolutePath) {
  SetBaseDownloadingURL(WithSlash(std::move(absolutePath)) + Platform::kName + "/");
}
const std::string& BaseDownloadingURL() { return TheTables().baseDownloadingUrl; }
void SetBaseDownloadingURL(std::string url) { TheTables().baseDownloadingUrl = std::move(url); }
std::vector<OverrideBaseDownloadingURLDelegate>& overrideBaseDownloadingURL() { return TheTables().urlOverrides; }
std::vector<std::string>& ActiveVariants() { return TheTables().activeVariants; }

std::string RemapVariantName(const std::string& assetBundleName) {
  if (!AssetBundleManifestObject()) return assetBundleName;
  // The dot belongs to the stem, so ui matches ui.hd but not uibig.hd. A bundle without variants
  // matches nothing and keeps its name.
  const std::string stem = assetBundleName.substr(0, assetBundleName.find('.')) + '.';
  const std::vector<std::string>& active = ActiveVariants();
  const std::string* winner = nullptr;
  auto bestRank = active.end();
  for (const AssetBundleManifest::Entry& entry : AssetBundleManifestObject()->Entries()) {
    if (!entry.name.starts_with(stem)) continue;
    // The rank is the variant's place among the active ones, and the end of the list if it is not
    // active. With hd, sd active, ui.hd has rank 0 and ui.sd rank 1, so a request for ui.sd gives
    // ui.hd.
    const auto rank =
        std::ranges::find(active, entry.name.substr(stem.size(), entry.name.find('.', stem.size()) - stem.size()));
    // The first match is taken whatever its rank, and on a tie the earlier entry stays. With no
    // active variant among them, the first one listed wins.
    if (winner && rank >= bestRank) continue;
    winner = &entry.name;
    bestRank = rank;
  }
  if (winner && bestRank == active.end()) {
    Logger::Warning(kTag,
                    "Ambigious asset bundle variant chosen because there was no matching active variant: " + *winner);
  }
  return winner ? *winner : assetBundleName;
}

void DownloadManifest(const std::string& manifestAssetBundleName) {
  // Otherwise the load would find the old manifest bundle and only add a reference to it, without
  // downloading.
  TheTables().loaded.erase(manifestAssetBundleName);
  LoadAssetBundle(manifestAssetBundleName, true);
  // Queued behind its download. One at a time, only the front operation advances, so the other
  // order would wait for ever.
  TheTables().operations.push_back(std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName));
}

const std::shared_ptr<AssetBundleManifest>& AssetBundleManifestObject() { return TheTables().manifest; }
void SetAssetBundleManifestObject(std::shared_ptr<AssetBundleManifest> manifest) {
  TheTables().manifest = std::move(manifest);
}

std::optional<std::vector<std::string>> GetNotCachedAssetBundleds() {
  if (!AssetBundleManifestObject()) {
    Log::Warning("AssetBundleManifestObject is null!!!");
    // No value means that nothing is known for want of a manifest; an empty list means that all
    // bundles are cached.
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const AssetBundleManifest::Entry& entry : AssetBundleManifestObject()->Entries()) {
    if (!BundleCache::IsVersionCached(entry.name, entry.hash)) names.push_back(entry.name);
  }
  return names;
}

bool IsPararellLoadMode() { return TheTables().isParallel; }
void SetIsPararellLoadMode(bool isParallel) { TheTables().isParallel = isParallel; }
// True for waiting asset loads too, whereas IsDownloading looks at downloads alone.
bool IsLoading() { return !TheTables().operations.empty(); }
bool IsDownloading() { return !TheTables().downloading.empty(); }
std::shared_ptr<AssetBundleLoadOperation> InProgressOperation() {
  return IsLoading() ? TheTables().operations.front() : nullptr;
}

void LoadAssetBundle(const std::string& assetBundleName, bool isManifest) {
  Logger::Debug(kTag, std::string("Loading Asset Bundle ") + (isManifest ? "Manifest: " : ": ") + assetBundleName);
  if (isManifest) {
    LoadAssetBundleInternal(assetBundleName, true);
  } else if (!AssetBundleManifestObject()) {
    Logger::Error(kTag, "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
  } else if (LoadAssetBundleInternal(assetBundleName, false)) {
    RetryMissingDependencies(assetBundleName);
  } else {
    LoadDependencies(assetBundleName);
  }
}

void UnloadAssetBundle(const std::string& assetBundleName) {
  const std::string name = RemapVariantName(assetBundleName);
  // The bundle goes before its dependencies, because GetLoadedAssetBundle does not find it once
  // one of them is missing, and it would stay loaded.
  UnloadAssetBundleInternal(name);
  for (const std::string& dependency : GetDictValue(TheTables().dependencies, name))
    UnloadAssetBundleInternal(dependency);
  TheTables().dependencies.erase(name);
}

// Looks at the bundle alone, whatever the state of its dependencies.
bool IsAssetBundleDownloaded(const std::string& assetBundleName) {
  return TheTables().loaded.contains(assetBundleName);
}

LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) {
  const Tables& tables = TheTables();
  const auto isThere = [&](const std::string& name) {
    error = GetDictValue(tables.errors, name);
    return tables.loaded.contains(name);
  };
  // The search stops at the first bundle that is missing, so `error` is that one's: if a is loaded
  // but its dependency b failed, the result is null with b's error. Null with an empty error means
  // that no failure is recorded, as during a download.
  const bool isUsable =
      isThere(assetBundleName) && std::ranges::all_of(GetDictValue(tables.dependencies, assetBundleName), isThere);
  return isUsable ? tables.loaded.at(assetBundleName).get() : nullptr;
}

Routine DownloadAndCacheAssetBundle(std::string assetBundleName) {
  LoadAssetBundle(assetBundleName);
  // The name leaves the table on success and on failure, and a refused name never enters it, so
  // the wait ends in each case.
  co_await Until([&] { return !TheTables().downloading.contains(assetBundleName); });
  UnloadAssetBundle(assetBundleName);
}

void CheckAssetBundles(Action onFinish) {
  Dispatcher::StartUnowned(CheckEveryBundle(AssetBundleManifestObject(), std::move(onFinish)));
}

void detail::QueueAssetLoad(std::shared_ptr<AssetBundleLoadAssetOperation> operation) {
  LoadAssetBundle(operation->abName());
  // Without a manifest no download was queued, and the operation would wait for nothing.
  if (!AssetBundleManifestObject()) return operation->Abandon();
  TheTables().operations.push_back(std::move(operation));
}

void detail::CallWhenDone(std::shared_ptr<AssetBundleLoadAssetOperation> operation, Action onDone) {
  Dispatcher::StartUnowned(AwaitAsset(std::move(operation), std::move(onDone)));
}

}  // namespace AssetBundleManager
}  // namespace fk
