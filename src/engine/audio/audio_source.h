#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fk {

// Plays one clip at a time. Without a loudspeaker it is silent, and still plays for the clip's length.
class AudioSource : public Component {
 public:
  // Without a clip, it only stops.
  void Play(AudioClipPtr clip, bool isLooping);
  void Stop();
  bool IsPlaying() const;
  const AudioClipPtr& Clip() const { return m_clip; }
  float Volume() const { return m_volume; }
  // From 0 to 1.
  void SetVolume(float volume);

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  bool HasChannel() const { return m_channel >= 0; }
  void ApplyVolume() const;

  AudioClipPtr m_clip;
  double m_endTime = 0;
  float m_volume = 1;
  int m_channel = -1;
};

}  // namespace fk
