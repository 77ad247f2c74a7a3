#pragma once

#include <memory>
#include <string>

#include "engine/assets/archive.h"

struct Mix_Chunk;

namespace fk {

// A sound: the asset NAME.ogg. It is decoded only while a loudspeaker plays it, a little each frame, since a whole
// piece of music would stall the game.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  static std::shared_ptr<AudioClip> Load(Archive& archive, const std::string& name);
  // Throws ContentError when the bytes are no Ogg Vorbis stream of that rate and that many channels.
  AudioClip(std::string name, std::string ogg);
  ~AudioClip();

  const std::string& Name() const { return m_name; }
  double Length() const { return m_seconds; }

 private:
  friend class AudioSource;
  class Decoder;

  // Decodes a further second, if there is one. The chunk has the whole length from the first call on.
  Mix_Chunk* DecodeMore();

  std::string m_name;
  double m_seconds = 0;
  std::unique_ptr<Decoder> m_decoder;
  std::shared_ptr<Mix_Chunk> m_samples;
  size_t m_decodedBytes = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace fk
