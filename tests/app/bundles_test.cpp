/*
 * Exercises bundle loading from manifest to asset, and the web requests beneath it, against a
 * local server that can refuse, stall or delay. Request counts and the list of uncached bundles
 * tell a download from a cache hit. Errors that a test provokes are taken and compared in order.
 */
#include "engine/assets/bundle_cache.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "tests/app/app_test.h"

namespace fk {
namespace {

using namespace AssetBundleManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class BundlesTest : public AppTest {
 protected:
  AudioClipPtr LoadClip(const std::string& bundle = "se_common") {
    // Empty until the callback runs, so that an answer of null still ends the wait.
    std::optional<AudioClipPtr> clip;
    LoadAsset<AudioClip>(bundle, "se200", Unowned([&](AudioClipPtr loaded) { clip = loaded; }));
    EXPECT_TRUE(RunUntil([&] { return clip.has_value(); }));
    return clip.value_or(nullptr);
  }
  WebResponse Fetch(WebRequest::Options options) {
    const auto request = WebRequest::Send(std::move(options));
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request->Response();
  }

  const std::string m_manifestUrl = "https://" + m_server.Host() + kBundlePath + "Android";
};

TEST_F(BundlesTest, ASecondStartFetchesOnlyTheManifestAndWhatChanged) {
  const auto start = [this] {
    // Goes back to the beginning of a start while the cached bundles stay, as the request counts
    // below show.
    Reset();
    FetchManifest();
    const Flag checked;
    CheckAssetBundles(checked.Setter());
    EXPECT_TRUE(RunUntil([&] { return checked.IsSet(); }));
    EXPECT_THAT(GetNotCachedAssetBundleds(), Optional(ElementsAre()));
  };
  start();
  const int requests = m_server.RequestCount(kBundlePath);
  // One request for each bundle, and one for the manifest itself.
  EXPECT_EQ(requests, std::ssize(AssetBundleManifestObject()->Entries()) + 1);

  // The bytes of bgm003 under the name bgm002 do not match the manifest's hash, so the next start
  // fetches two files: the manifest and bgm002.
  BundleCache::Store("bgm002", *ReadWholeFile(Resources::DataFolder() / "bundles/bgm003"));
  EXPECT_THAT(GetNotCachedAssetBundleds(), Optional(ElementsAre("bgm002")));
  start();
  EXPECT_EQ(m_server.RequestCount(kBundlePath), requests + 2);
}

TEST_F(BundlesTest, AFailedLoadGivesNothingAndTheNextOneTriesAgain) {
  EXPECT_FALSE(LoadClip()) << "without a manifest";
  FetchManifest();
  m_server.Refuse(kBundlePath, 503);
  EXPECT_FALSE(LoadClip());
  EXPECT_FALSE(LoadClip("../Android/se_common"));
  // The load without a manifest adds no error: only the failed download and the refused name do.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed downloading bundle se_common"), HasSubstr("Refused")));
  EXPECT_TRUE(LoadClip());
}

TEST_F(BundlesTest, ABundleWithTheWrongHashFailsItsDependentsAndIsNotCached) {
  FetchManifest();
  const std::string hash = AssetBundleManifestObject()->Find("se_common")->hash;
  using Entries = std::vector<AssetBundleManifest::Entry>;
  // Here se_common depends on bgm001, which carries se_common's hash, so the bundle that the
  // server sends for bgm001 cannot match.
  SetAssetBundleManifestObject(
      std::make_shared<AssetBundleManifest>(Entries{{"se_common", hash, {"bgm001"}}, {"bgm001", hash}}));
  EXPECT_FALSE(LoadClip());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bgm001 is not a valid asset bundle.")));
  EXPECT_THAT(GetNotCachedAssetBundleds(), Optional(ElementsAre("bgm001")));

  FetchManifest();
  EXPECT_TRUE(LoadClip()) << "with the true manifest";
  // %2e is an escaped dot, so the name would decode to a path outside the folder; the constructor
  // throws.
  EXPECT_THROW(AssetBundleManifest(Entries{{"%2e%2e/secret", hash}}), ContentError);
}

// Stands for an asset whose data is damaged.
struct BrokenAsset {
  static std::shared_ptr<BrokenAsset> Load(Archive&, const std::string&) { throw ContentError("damaged"); }
};

TEST_F(BundlesTest, ABrokenAssetGivesNothingAndHoldsUpNoOtherLoad) {
  FetchManifest();
  std::optional<std::shared_ptr<BrokenAsset>> broken;
  LoadAsset<BrokenAsset>("se_common", "se200", Unowned([&](std::shared_ptr<BrokenAsset> loaded) { broken = loaded; }));
  EXPECT_TRUE(LoadClip());
  // The callback ran and passed null, which differs from never having run.
  EXPECT_THAT(broken, Optional(nullptr));
  EXPECT_FALSE(IsLoading());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(BundlesTest, AnUnloadSparesABundleThatATypedLoadStillAwaits) {
  FetchManifest();
  SetIsPararellLoadMode(false);
  Dispatcher::StartUnowned(DownloadAndCacheAssetBundle("se_common"));
  EXPECT_TRUE(LoadClip());
  UnloadAssetBundle("se_common");
  EXPECT_FALSE(IsAssetBundleDownloaded("se_common"));
}

TEST_F(BundlesTest, RequestsSpeakOnlyVerifiedHttps) {
  EXPECT_THAT(Fetch({"http://" + m_server.Host() + "/"}).error, HasSubstr("\"http\""));
  EXPECT_THAT(Fetch({"file:///etc/hostname"}).error, HasSubstr("\"file\""));
  EXPECT_EQ(Fetch({m_manifestUrl}).status, 200);
  std::string otherName = m_manifestUrl;
  // The same server under another host name; status 0 means that no HTTP answer came.
  EXPECT_THAT(Fetch({otherName.replace(otherName.find("127.0.0.1"), 9, "other.localhost")}).status, 0);
  // Comes last, since with nothing trusted even the address that gave 200 fails.
  WebRequest::TrustOnly({});
  EXPECT_THAT(Fetch({m_manifestUrl}).error, HasSubstr("certificate"));
}

TEST_F(BundlesTest, ARequestTimesOutOnTheEnginesClockAndEndsWithItsOwner) {
  m_server.Stall(kBundlePath);
  // Lets game time run although an answer is owed; held, the clock would never reach the time-out.
  Global<Clock>().SetHoldsLifted([] { return true; });
  const auto stalled = WebRequest::Send({.url = m_manifestUrl, .timeoutSeconds = 5});
  RunFrames();
  // Taken after one frame, since the request is posted in that frame and its five seconds run from
  // there.
  const double postedAt = Time::Real();
  ASSERT_TRUE(RunUntil([&] { return stalled->IsDone(); }));
  EXPECT_TRUE(stalled->Response().isTimedOut);
  EXPECT_NEAR(Time::Real() - postedAt, 5, 0.02) << "from the frame that posted it";

  Global<Clock>().SetHoldsLifted(nullptr);
  m_server.ClearFaults();
  m_server.Delay(kBundlePath, 60);
  Lifetime owner;
  WebRequest::Get(m_manifestUrl, Bind(owner, [](const WebResponse&) { ADD_FAILURE(); }));
  EXPECT_FALSE(Global<Clock>().IsHeld()) << "owed from its posting";
  RunFrames();
  EXPECT_TRUE(Global<Clock>().IsHeld());
  owner.End();
  EXPECT_FALSE(Global<Clock>().IsHeld());
  // A further frame shows that the ended request is not posted again and its callback stays
  // silent.
  RunFrames();
  EXPECT_FALSE(Global<Clock>().IsHeld());
  EXPECT_EQ(WebRequest::OpenSockets(), 0) << "aborted";
}

}  // namespace
}  // namespace fk
