/*
 * Plays clips through SDL_mixer, or merely keeps time where no channel is to be had. Play takes a
 * channel from the shared Loudspeaker and starts the clip's chunk, Update has the clip decode
 * further while the channel is held, and Stop gives the channel back.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/engine.h"

namespace fk {
namespace {

// The mixer, where a person is listening and the machine has sound. A source keeps its channel until it is stopped.
class Loudspeaker {
 public:
  Loudspeaker() {
    constexpr int kBufferSamples = 1024;
    if (Global<Application>().isHeadless) return;
    m_isOpen = Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferSamples, nullptr,
                                   0) == 0;
    if (m_isOpen) {
      Mix_AllocateChannels(static_cast<int>(m_isTaken.size()));
    } else {
      Log::Warning(fmt::format("Playing without sound: {}", Mix_GetError()));
    }
  }
  ~Loudspeaker() {
    if (!m_isOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
  }

  // Negative when there is none.
  int TakeChannel() {
    const auto free = std::ranges::find(m_isTaken, false);
    // With the device closed or all 32 channels taken, the source gets -1 and plays silently by
    // the clock.
    if (!m_isOpen || free == m_isTaken.end()) return -1;
    *free = true;
    return static_cast<int>(free - m_isTaken.begin());
  }
  void ReturnChannel(int channel) {
    Mix_HaltChannel(channel);
    m_isTaken.at(channel) = false;
  }

 private:
  static constexpr size_t kChannels = 32;
  std::array<bool, kChannels> m_isTaken{};
  bool m_isOpen = false;
};

}  // namespace

void AudioSource::Play(AudioClipPtr clip, bool isLooping) {
  Stop();
  m_clip = std::move(clip);
  if (!m_clip) return;
  // Matters only without a channel; with one, the mixer tells when the clip has ended.
  m_endTime = isLooping ? std::numeric_limits<double>::infinity() : Time::Real() + m_clip->Length();
  m_channel = Global<Loudspeaker>().TakeChannel();
  // Set before the sound starts, since a channel keeps the volume its previous holder gave it.
  ApplyVolume();
  if (HasChannel()) Mix_PlayChannel(m_channel, m_clip->DecodeMore(), isLooping ? -1 : 0);
}

void AudioSource::Update() {
  if (HasChannel()) m_clip->DecodeMore();
}

void AudioSource::Stop() {
  // The channel halts before the clip is let go, as the mixer may still be reading its samples.
  if (HasChannel()) Global<Loudspeaker>().ReturnChannel(std::exchange(m_channel, -1));
  m_clip = nullptr;
}

bool AudioSource::IsPlaying() const {
  return HasChannel() ? Mix_Playing(m_channel) : m_clip && Time::Real() < m_endTime;
}

void AudioSource::SetVolume(float volume) {
  m_volume = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  // Half volume gives 0.5 * 128 = 64.
  if (HasChannel()) Mix_Volume(m_channel, ToInt(std::round(m_volume * MIX_MAX_VOLUME)));
}

void AudioSource::OnApplicationPause(bool paused) {
  if (HasChannel()) (paused ? Mix_Pause : Mix_Resume)(m_channel);
}

}  // namespace fk
