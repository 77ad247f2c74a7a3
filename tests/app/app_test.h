/*
 * Gives the application tests a fixture that points the engine's data folder and settings at a
 * temporary folder and a local server. Tests call FetchManifest before they need bundles, and
 * Heard to see what is playing.
 */
#pragma once

#include "app/bundles/asset_bundle_manager.h"
#include "app/core/settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/platform.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {

// The application frame alone, with a data folder and a local server of its own.
class AppTest : public EngineTest {
 protected:
  static constexpr char kBundlePath[] = "/release/1.0.1/Android/";

  AppTest() {
    Global<Platform>().UseDataFolder(m_folder.Path() / "client");
    Settings::Load(m_server.ClientSettingsFile()).Apply();
  }

  void FinishLoading() {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([] { return !AssetBundleManager::IsLoading(); }));
    RunFrames();
  }
  void FetchManifest() {
    AssetBundleManager::Init();
    AssetBundleManager::DownloadManifest(Platform::kName);
    FinishLoading();
  }

  static std::vector<AudioSource*> Sources() { return Global<World>().Root()->GetAllInChildren<AudioSource>(); }
  // The volume of each clip that is playing.
  static std::multimap<std::string, float> Heard() {
    // Two voices may play the same clip, so a name can occur more than once.
    std::multimap<std::string, float> heard;
    for (const AudioSource* source : Sources()) {
      if (source->IsPlaying()) heard.emplace(source->Clip()->Name(), source->Volume());
    }
    return heard;
  }

  TempFolder m_folder;
  // Declared after m_folder, whose path it takes as it is constructed.
  server::LocalServer m_server{{.dataDir = m_folder.Path() / "server"}};
};

}  // namespace fk
