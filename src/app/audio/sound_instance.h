#pragma once

#include <optional>

#include "app/core/define.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace fk {

class SoundInstance;
class SoundPool;

// Refers to one playing of a sound, and does nothing once that is over.
class SoundHandle {
 public:
  SoundHandle() = default;
  SoundHandle(std::nullptr_t) {}

  // From the request, through the load, until the sound ends or is disposed.
  explicit operator bool() const;
  void Dispose() const;

 private:
  friend class SoundInstance;
  Ref<SoundInstance> m_instance;
  LifeToken m_playing;
};

// A pooled voice: it loads and plays one sound at the player's volume, and then goes back to its pool.
class SoundInstance : public Component {
 public:
  static constexpr float BGM_FADE_IN_DURATION = 1;
  static constexpr float BGM_FADE_OUT_DURATION = 0.7f;

  static SoundInstance* Create(SoundPool* pool, Node* parent);

  // Unless told otherwise, music loops and nothing else does.
  SoundHandle Play(Define::Sound snd, std::optional<bool> isLoop);
  // Music fades out; anything else stops at once.
  void Dispose();

 private:
  friend class SoundHandle;
  void OnDestroy() override { m_playing.End(); }
  Routine PlayToEnd(AudioClipPtr clip, std::optional<bool> isLoop);
  Tween FadeTo(float volume, float seconds);
  void OnUserVolumeSet(float vol);
  void OnVolumeChange(float vol);
  void KillVolumeChangeTween() { m_volumeTween.Kill(); }
  void ReturnToPool();

  Define::Sound m_snd = Define::Sound::None;
  Ref<AudioSource> m_source;
  SoundPool* m_pool = nullptr;
  float m_volume = 0;
  Tween m_volumeTween;
  // Owns the load, the routine and the subscription of one playing, and ends when that is over or disposed.
  Lifetime m_playing;
};

}  // namespace fk
