#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace fk {
namespace {

// A page's header gives the samples up to its end. The first page holds only the Vorbis identification.
constexpr std::string_view kPageStart("OggS\0", 5);
constexpr size_t kSampleCountAt = 6;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kIdentificationAt = 28;
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kSampleRateAt = kIdentificationAt + 12;

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t number = 0;
  for (size_t i = 0; i < bytes.size(); ++i) number |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  return number;
}

// Nothing unless the bytes are whole pages of a Vorbis stream.
std::optional<double> SecondsOf(std::string_view ogg) {
  if (ogg.size() < kSampleRateAt + 4 || !ogg.substr(kIdentificationAt).starts_with(kIdentification))
    return std::nullopt;
  const uint64_t rate = LittleEndian(ogg.substr(kSampleRateAt, 4));
  uint64_t samples = 0;
  while (ogg.size() > kSegmentCountAt && ogg.starts_with(kPageStart)) {
    const size_t segments = static_cast<uint8_t>(ogg[kSegmentCountAt]);
    size_t pageSize = kSegmentCountAt + 1 + segments;
    for (const uint8_t segmentSize : ogg.substr(kSegmentCountAt + 1, segments)) pageSize += segmentSize;
    if (pageSize > ogg.size()) break;
    samples = LittleEndian(ogg.substr(kSampleCountAt, 8));
    ogg.remove_prefix(pageSize);
  }
  return ogg.empty() && rate > 0 ? std::optional(static_cast<double>(samples) / static_cast<double>(rate))
                                 : std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Archive& archive, const std::string& name) {
  std::optional<std::string> ogg = archive.Read(name + ".ogg");
  return ogg ? std::make_shared<AudioClip>(name, std::move(*ogg)) : nullptr;
}

AudioClip::AudioClip(std::string name, std::string ogg) : m_name(std::move(name)), m_ogg(std::move(ogg)) {
  const std::optional<double> seconds = SecondsOf(m_ogg);
  if (!seconds) throw ContentError(m_name + ".ogg: not a whole Ogg Vorbis stream");
  m_seconds = *seconds;
}

Mix_Chunk* AudioClip::Samples() {
  if (const std::string ogg = std::exchange(m_ogg, {}); !ogg.empty()) {
    m_samples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1), Mix_FreeChunk);
    if (!m_samples) Log::Error(fmt::format("{}.ogg: {}", m_name, Mix_GetError()));
  }
  return m_samples.get();
}

}  // namespace fk
