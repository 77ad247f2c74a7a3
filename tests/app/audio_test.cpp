/*
 * Plays sounds through AudioManager against the local server and checks which clips sound, how
 * loudly, and how many sources they need. AudioTest fetches the manifest up front; the tests on a
 * bare AppTest start without one, to cover what happens before the bundles are known.
 */
#include "app/audio/audio_manager.h"
#include "app/audio/ui_play_button_sfx.h"
#include "app/core/logger.h"
#include "tests/app/app_test.h"

namespace fk {
namespace {

using Define::Sound;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

class AudioTest : public AppTest {
 protected:
  AudioTest() { FetchManifest(); }
};

TEST_F(AudioTest, MusicCrossFadesOverASceneChangeAndFollowsTheSetting) {
  AudioManager::Play(Sound::Home);
  RunSeconds(2);
  // The same music is already playing, so no new playing begins and the handle is empty.
  EXPECT_FALSE(AudioManager::Play(Sound::Home));
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm002", 1)));

  AudioManager::Play(Sound::Menu);
  FinishLoading();
  // Ends the running tweens in mid-fade; the volumes below show that the cross-fade goes on
  // regardless.
  Tween::KillAll();
  RunSeconds(0.35);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm002", FloatNear(0.22, 0.06)), Pair("bgm003", FloatNear(0.14, 0.04))));
  AudioManager::bgmVol().SetValue(0.5);
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm003", 0.25)));
}

TEST_F(AudioTest, AHandleActsOnlyOnItsOwnPlaying) {
  AudioManager::Stop(AudioManager::Play(Sound::Title));
  FinishLoading();
  EXPECT_THAT(Heard(), IsEmpty()) << "stopped while it loaded";

  // Only the next request is refused: the sounds further down load without the fault being
  // cleared.
  m_server.Refuse(kBundlePath, 503);
  const SoundHandle failed = AudioManager::Play(Sound::Menu);
  FinishLoading();
  RunFrames();
  EXPECT_FALSE(failed);
  EXPECT_EQ(TakeErrors().size(), 1u);

  const SoundHandle finished = AudioManager::Play(Sound::PressBtn);
  ASSERT_TRUE(RunUntil([&] { return !finished; }));
  const SoundHandle looping = AudioManager::Play(Sound::ResultNumberCount, true);
  // This handle's playing is over and its voice now serves the looping sound, which must not stop.
  AudioManager::Stop(finished);
  RunSeconds(10);
  EXPECT_THAT(Heard(), ElementsAre(Pair("se262", 1)));
  EXPECT_EQ(AudioManager::IdleVoices(), 0);
  AudioManager::Stop(looping);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Sources().size(), 1u) << "one instance served them all";
  EXPECT_EQ(AudioManager::IdleVoices(), 1) << "and waits for the next";
}

using AudioWithoutManifestTest = AppTest;

// The window that offers to fetch the manifest again opens with a sound, which has no bundle to come from yet.
TEST_F(AudioWithoutManifestTest, ASoundIsSkippedUntilTheManifestHasCome) {
  Logger::Init(true);
  m_server.Refuse(kBundlePath, 500);
  AssetBundleManager::Init();
  AssetBundleManager::DownloadManifest(Platform::kName);
  FinishLoading();
  ASSERT_FALSE(AssetBundleManager::AssetBundleManifestObject());
  const SoundHandle skipped = AudioManager::Play(Sound::OpenWindow);
  RunFrames();
  EXPECT_FALSE(skipped);
  EXPECT_THAT(Heard(), IsEmpty());

  m_server.ClearFaults();
  FetchManifest();
  AudioManager::Play(Sound::OpenWindow);
  FinishLoading();
  EXPECT_THAT(Heard(), ElementsAre(Pair("se201", 1)));
}

// The press sound is loaded as soon as the bundles are known, and plays as the finger comes down: once a press, never
// on the release, and not at all from a greyed button.
TEST_F(AudioWithoutManifestTest, AButtonSoundsAsItIsPressed) {
  const std::string effects = std::string(kBundlePath) + "se_common";
  Node* node = Make(R"(<Widget size="200"><Button/><UIPlayButtonSfx/></Widget>)");
  // No manifest yet, so the button has nothing to ask the server for.
  RunFrames(3);
  EXPECT_EQ(m_server.RequestCount(effects), 0);
  FetchManifest();
  EXPECT_EQ(m_server.RequestCount(effects), 1) << "loaded before any press";

  Pointer(InputEvent::Type::PointerDown, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre(Pair("se200", 1)));
  // A second press signal while the finger is still down; a repeated sound would show as a second
  // se200 entry.
  static_cast<PointerHandler*>(node->Get<UIPlayButtonSfx>())->OnPress(true);
  Pointer(InputEvent::Type::PointerUp, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre(Pair("se200", 1)));
  // Lets the press sound end, so that anything heard after the tap would be new.
  RunSeconds(2);

  node->Get<Button>()->SetInteractable(false);
  Tap({0, 0});
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(m_server.RequestCount(effects), 1);
}

}  // namespace
}  // namespace fk
