/*
 * Takes a voice through one playing: Play asks the pool for the clip, PlayToEnd sets the volume
 * and waits for the sound to end, and ReturnToPool gives the voice back. The lifetime m_playing
 * stands for that one playing, and the load's callbacks, the routine and the handles all depend on
 * it.
 */
#include "app/audio/sound_instance.h"

#include "app/audio/audio_manager.h"

namespace fk {

SoundHandle::operator bool() const { return m_playing.IsAlive(); }

void SoundHandle::Dispose() const {
  if (*this) m_instance->Dispose();
}

SoundInstance* SoundInstance::Create(SoundPool* pool, Node* parent) {
  Node* node = Node::Create("Sound Instance", parent);
  SoundInstance* instance = node->Add<SoundInstance>();
  instance->m_source = node->Add<AudioSource>();
  instance->m_pool = pool;
  return instance;
}

SoundHandle SoundInstance::Play(Define::Sound snd, std::optional<bool> isLoop) {
  m_snd = snd;
  m_playing.Renew();
  SoundHandle handle;
  handle.m_instance = this;
  handle.m_playing = m_playing.Token();
  const auto start = [this, isLoop](AudioClipPtr clip) {
    Dispatcher::Start(m_playing, PlayToEnd(std::move(clip), isLoop));
  };
  // The pool may answer within this call. If it fails at once, the voice is back in the pool and
  // the returned handle is dead already.
  m_pool->Load(snd, Bind(m_playing, start), Bind(m_playing, [this] { ReturnToPool(); }));
  return handle;
}

Routine SoundInstance::PlayToEnd(AudioClipPtr clip, std::optional<bool> isLoop) {
  const bool isMusic = AudioManager::Bgm::isBgm(m_snd);
  ReactiveValue<float>& setting = isMusic ? AudioManager::bgmVol() : AudioManager::sfxVol();
  setting.Subscribe(Bind(m_playing, [this](float volume) { OnUserVolumeSet(volume); }));
  // Music rises from silence to the setting. If the player changes the setting meanwhile, the fade
  // is killed and the new volume holds at once.
  if (isMusic) {
    OnVolumeChange(0);
    FadeTo(setting.Value(), BGM_FADE_IN_DURATION);
  }
  m_source->Play(std::move(clip), isLoop.value_or(isMusic));
  // A looping sound does not end by itself, so its voice stays out until it is disposed.
  co_await Until([this] { return !m_source->IsPlaying(); });
  ReturnToPool();
}

void SoundInstance::Dispose() {
  if (!m_playing.IsAlive()) return;
  // Ended before the fade, so the handle is dead at once and a change of the setting no longer
  // breaks into the fade.
  m_playing.End();
  m_pool->Unload(m_snd);
  // Music that is still loading has nothing to fade, and returns like an effect.
  if (!AudioManager::Bgm::isBgm(m_snd) || !m_source->IsPlaying()) return ReturnToPool();
  FadeTo(0, BGM_FADE_OUT_DURATION).OnComplete([this] { ReturnToPool(); });
}

// Music changes with the scene, so its fades must survive the scene change.
Tween SoundInstance::FadeTo(float volume, float seconds) {
  KillVolumeChangeTween();
  m_volumeTween = Tween::Value(this, m_volume, volume, seconds, [this](float value) { OnVolumeChange(value); });
  return m_volumeTween.SetEase(Ease::Linear).SurviveKillAll().Play();
}

void SoundInstance::OnUserVolumeSet(float vol) {
  KillVolumeChangeTween();
  OnVolumeChange(vol);
}

// Squared, so that the setting sounds even along its range.
void SoundInstance::OnVolumeChange(float vol) {
  // Kept unsquared, so that the next fade starts from the same scale as its target. A volume of
  // 0.5 reaches the source as 0.25.
  m_volume = vol;
  m_source->SetVolume(vol * vol);
}

void SoundInstance::ReturnToPool() {
  // Ended before the return, so that nothing left from this playing reaches the voice once it is
  // rented again.
  m_playing.End();
  KillVolumeChangeTween();
  m_source->Stop();
  m_pool->Return(this);
}

}  // namespace fk
