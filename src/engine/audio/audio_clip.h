#pragma once

#include <memory>
#include <string>

#include "engine/assets/archive.h"

struct Mix_Chunk;

namespace fk {

// A sound: the asset NAME.ogg. It is decoded only when a loudspeaker first plays it.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Load(Archive& archive, const std::string& name);
  // Throws ContentError when the bytes are no Ogg Vorbis stream.
  AudioClip(std::string name, std::string ogg);

  const std::string& Name() const { return m_name; }
  double Length() const { return m_seconds; }

 private:
  friend class AudioSource;
  Mix_Chunk* Samples();

  std::string m_name;
  std::string m_ogg;
  double m_seconds = 0;
  std::shared_ptr<Mix_Chunk> m_samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace fk
