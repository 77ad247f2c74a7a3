/*
 * Exercises what ties the engine to its surroundings: preferences on disk, a position moved by
 * keys, the opening of web addresses, and sound. The preferences get a new engine over the same
 * folder for each run, which stands for a restart of the program, while the other tests use the
 * engine of their fixture.
 */
#include "engine/platform/platform.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "engine/platform/location.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {
namespace {

using PlatformTest = EngineTest;

TEST(PreferencesTest, OutliveTheProcessInAPrivateFolderAndSurviveDamage) {
  const TempFolder folder;
  // The engine is gone when this returns, so the next run can know the values only from the
  // folder.
  const auto run = [&](auto body) {
    const Engine engine;
    Global<Platform>().UseDataFolder(folder.Path());
    body();
  };
  run([] {
    PlayerPrefs::SetFloat("volume", 0);
    PlayerPrefs::SetInt("order", 3);
  });
  run([] {
    // A stored 0 must win over the fallback of 1.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("order"), 3);
    // The key holds a number, so asking for a string gives the fallback.
    EXPECT_EQ(PlayerPrefs::GetString("order", "other"), "other");
  });
  EXPECT_EQ(std::filesystem::status(folder.Path() / "files").permissions(), std::filesystem::perms::owner_all);

  // JSON cut off in the middle: reading falls back to the default instead of failing.
  WriteWholeFile(folder.Path() / "files/preferences.json", "{\"order\": ");
  run([] { EXPECT_EQ(PlayerPrefs::GetInt("order", 7), 7); });
}

TEST_F(PlatformTest, TheArrowKeysWalkThePositionThatTheServiceReads) {
  LocationService& location = Global<LocationService>();
  location.MoveTo({35, 139});
  Global<Input>().Post({.type = InputEvent::Type::KeyDown, .key = Key::Up});
  location.Start();
  EXPECT_EQ(location.GetStatus(), LocationService::Status::Initializing);
  RunSeconds(1);
  EXPECT_EQ(location.GetStatus(), LocationService::Status::Running);
  // The key is never released, so the position walks north for the whole second, and the longitude
  // stays exactly as it was.
  EXPECT_NEAR(location.LastData().latitude, 35.00144, 2e-5);
  EXPECT_EQ(location.LastData().longitude, 139);
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Global<Platform>().onUrlOpened += Unowned([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/"}) Global<Platform>().OpenUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/"));
}

TEST_F(PlatformTest, ASoundPlaysForItsLengthWithoutALoudspeakerAndACutOneIsRefused) {
  const auto bundle = Archive::OpenFile(Resources::DataFolder() / "bundles/jingle_common");
  const AudioClipPtr clip = bundle->Load<AudioClip>("jingle100");
  ASSERT_GT(clip->Length(), 1);
  auto* source = Node::Create("Source")->Add<AudioSource>();
  source->Play(clip, false);
  ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  EXPECT_NEAR(Time::Real(), clip->Length(), 0.02);

  const std::string ogg = *bundle->Read("jingle100.ogg");
  // Nothing at all, and two cuts near the start: the constructor throws instead of giving a
  // shorter clip.
  for (const size_t size : {size_t{0}, size_t{45}, size_t{1000}})
    EXPECT_THROW(AudioClip("cut", ogg.substr(0, size)), ContentError);
}

}  // namespace
}  // namespace fk
