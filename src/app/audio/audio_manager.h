#pragma once

#include <optional>

#include "app/audio/sound_pool.h"
#include "app/core/singleton.h"
#include "engine/reactive/reactive_value.h"

namespace fk {

// Plays music, jingles and effects by id. One music plays at a time, and a change cross-fades.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  // The music that was started last.
  struct Bgm {
    static bool isBgm(Define::Sound snd) { return snd < Define::Sound::BlockClear; }

    Define::Sound sndType = Define::Sound::None;
    SoundHandle sndInstance;
  };

  // The handle is empty for None, and for the music that is playing already.
  static SoundHandle Play(Define::Sound snd, std::optional<bool> isLoop = std::nullopt);
  static void Stop(const SoundHandle& sound) { sound.Dispose(); }
  // `onLoad` runs even when the bundle gave no clip; `onError` runs for None.
  static void Load(Define::Sound snd, Action onLoad = nullptr, Action onError = nullptr);
  static void Unload(Define::Sound snd);

  // From 0 to 1, at first as the preferences say. Every playing sound follows them at once.
  static ReactiveValue<float>& sfxVol();
  static ReactiveValue<float>& bgmVol();

  // The voices that wait for the next sound. The pool keeps every voice that it makes.
  static int IdleVoices();

 private:
  void OnCreate() override { m_soundPool.emplace(GetNode()); }

  std::optional<SoundPool> m_soundPool;
  Bgm m_currentBgm;
};

}  // namespace fk
