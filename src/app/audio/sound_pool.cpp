/*
 * Gives a sound's clip from those already loaded, or else fetches it from an asset bundle and
 * keeps it until Unload. The bundle and asset names follow from the sound's number alone.
 */
#include "app/audio/sound_pool.h"

#include "app/bundles/asset_bundle_manager.h"
#include "app/core/logger.h"
#include "app/util/collections.h"

namespace fk {
namespace {

// A new sound must be numbered within its kind's range, or it is looked for under another kind's
// name.
constexpr int kFirstJingle = 100;
constexpr int kFirstEffect = 200;

}  // namespace

AudioClipPtr SoundPool::GetClip(Define::Sound snd) const { return MonoExtensions::GetDictValue(m_loadedClips, snd); }

void SoundPool::Load(Define::Sound snd, Callback<void(AudioClipPtr)> onLoad, Action onError) {
  if (snd == Define::Sound::None) {
    Logger::Error("指定したサウンドが存在しない: " + EnumName(snd));
    return onError();
  }
  if (AudioClipPtr clip = GetClip(snd)) return onLoad(std::move(clip));
  // Before the manifest has come there is no bundle to load from, as for the window that offers to fetch it again.
  if (!AssetBundleManager::AssetBundleManifestObject()) return onError();

  const int id = static_cast<int>(snd);
  const std::string kind = id < kFirstJingle ? "bgm" : id < kFirstEffect ? "jingle" : "se";
  // Sound 7 is bgm007 in a bundle of the same name, 105 is jingle105 in jingle_common, and 203 is
  // se203 in se_common.
  const std::string asset = fmt::format("{}{:03}", kind, id);
  const auto keep = [this, snd, onLoad](AudioClipPtr clip) {
    // An empty clip is stored too, but GetClip's caller takes it as not loaded, so the next Load
    // asks the bundle again.
    SetClip(snd, clip);
    onLoad(std::move(clip));
  };
  const auto report = [snd, onError] {
    Logger::Error("サウンド: " + EnumName(snd) + "のアセットバンドルが見つからなかった");
    onError();
  };
  // `keep` writes to the pool and so is bound to its lifetime, while `report` does not touch it.
  AssetBundleManager::LoadAsset<AudioClip>(id < kFirstJingle ? asset : kind + "_common", asset, Bind(Token(), keep),
                                           Unowned(report));
}

}  // namespace fk
