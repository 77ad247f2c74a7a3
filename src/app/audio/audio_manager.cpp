/*
 * Rents a voice from the pool for each sound and remembers which music is current, so that asking
 * for the same music again does not restart it. The volumes live in a global of their own, apart
 * from the manager, and the voices read them there.
 */
#include "app/audio/audio_manager.h"

#include "engine/platform/preferences.h"

namespace fk {
namespace {

// The preferences are read once, as the global is made, and a missing one counts as full volume.
struct Volumes {
  ReactiveValue<float> sfx{PlayerPrefs::GetFloat(Define::PlayerPrefsKey::OPTION_VOLUME_SFX, 1)};
  ReactiveValue<float> bgm{PlayerPrefs::GetFloat(Define::PlayerPrefsKey::OPTION_VOLUME_BGM, 1)};
};

}  // namespace

ReactiveValue<float>& AudioManager::sfxVol() { return Global<Volumes>().sfx; }
ReactiveValue<float>& AudioManager::bgmVol() { return Global<Volumes>().bgm; }

SoundHandle AudioManager::Play(Define::Sound snd, std::optional<bool> isLoop) {
  AudioManager* manager = instance();
  if (!manager || snd == Define::Sound::None) return {};
  // Jingles and effects are not remembered, so the same one can sound several times at once.
  if (!Bgm::isBgm(snd)) return manager->m_soundPool->Rent()->Play(snd, isLoop);

  Bgm& current = manager->m_currentBgm;
  // The type alone is not enough: music that has ended or was disposed leaves a dead handle, and
  // may start again.
  if (current.sndType == snd && current.sndInstance) return {};
  current.sndInstance.Dispose();
  current = {snd, manager->m_soundPool->Rent()->Play(snd, isLoop)};
  return current.sndInstance;
}

void AudioManager::Load(Define::Sound snd, Action onLoad, Action onError) {
  AudioManager* manager = instance();
  // Without a manager neither callback runs.
  if (!manager) return;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): OnCreate makes the pool as the instance is made
  manager->m_soundPool->Load(snd, Unowned([onLoad](const AudioClipPtr&) { onLoad(); }), std::move(onError));
}

int AudioManager::IdleVoices() {
  return isInit() ? instance()->m_soundPool->Count() : 0;  // NOLINT(bugprone-unchecked-optional-access): as above
}

void AudioManager::Unload(Define::Sound snd) {
  if (isInit()) instance()->m_soundPool->Unload(snd);  // NOLINT(bugprone-unchecked-optional-access): as above
}

}  // namespace fk
