/*
 * Checks an Ogg Vorbis stream when the clip is made, but decodes it in steps, into one chunk for
 * SDL_mixer that has its full length from the start. The decoder, with the compressed bytes, lives
 * until the last step or the first damage; from then on DecodeMore just returns the chunk.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/log.h"

namespace fk {
namespace {

constexpr size_t kBytesPerSample = sizeof(int16_t) * AudioClip::kChannels;
// A stream can claim any length.
constexpr double kLongestSeconds = 600;

}  // namespace

// Reads 16-bit samples from an Ogg Vorbis stream in memory.
class AudioClip::Decoder {
 public:
  explicit Decoder(std::string ogg) : m_ogg(std::move(ogg)) {
    // There is no close callback, as m_stream closes itself.
    static constexpr ov_callbacks kFromMemory{
        [](void* into, size_t size, size_t count, void* from) {
          return SDL_RWread(static_cast<SDL_RWops*>(from), into, size, count);
        },
        [](void* from, ogg_int64_t offset, int whence) {
          // SDL gives the new position, but vorbisfile expects 0 or -1.
          return SDL_RWseek(static_cast<SDL_RWops*>(from), offset, whence) < 0 ? -1 : 0;
        },
        nullptr, [](void* from) -> long { return SDL_RWtell(static_cast<SDL_RWops*>(from)); }};
    m_isOpen = m_stream && ov_open_callbacks(m_stream.get(), &m_file, nullptr, 0, kFromMemory) == 0;
  }
  ~Decoder() {
    if (m_isOpen) ov_clear(&m_file);
  }

  bool IsPlayable() {
    // In a chain of streams, the rate or the channels could change midway.
    if (!m_isOpen || ov_streams(&m_file) != 1) return false;
    const vorbis_info* info = ov_info(&m_file, 0);
    // An unknown length comes as a negative number and fails here too.
    return info->rate == kSampleRate && info->channels == kChannels && Seconds() > 0 && Seconds() <= kLongestSeconds;
  }
  double Seconds() { return ov_time_total(&m_file, -1); }
  size_t TotalBytes() { return ov_pcm_total(&m_file, -1) * kBytesPerSample; }

  // Whether there was enough to fill it.
  bool Fill(std::span<Uint8> target) {
    // ov_read may give less than was asked for. On failure, the rest of the target stays as it
    // was.
    while (!target.empty()) {
      const long count = ov_read(&m_file, reinterpret_cast<char*>(target.data()), static_cast<int>(target.size()),
                                 SDL_BYTEORDER == SDL_BIG_ENDIAN, sizeof(int16_t), true, nullptr);
      if (count <= 0) return false;
      target = target.subspan(count);
    }
    return true;
  }

 private:
  // The order matters: m_stream is made from the bytes of m_ogg and must be destroyed before them.
  std::string m_ogg;
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> m_stream{
      SDL_RWFromConstMem(m_ogg.data(), static_cast<int>(m_ogg.size())), SDL_RWclose};
  OggVorbis_File m_file{};
  bool m_isOpen = false;
};

std::shared_ptr<AudioClip> AudioClip::Load(Archive& archive, const std::string& name) {
  std::optional<std::string> ogg = archive.Read(name + ".ogg");
  return ogg ? std::make_shared<AudioClip>(name, std::move(*ogg)) : nullptr;
}

AudioClip::AudioClip(std::string name, std::string ogg)
    : m_name(std::move(name)), m_decoder(std::make_unique<Decoder>(std::move(ogg))) {
  if (!m_decoder->IsPlayable()) throw ContentError(m_name + ".ogg: not Ogg Vorbis in stereo at 44.1 kHz");
  // Kept here because the decoder does not last.
  m_seconds = m_decoder->Seconds();
}

AudioClip::~AudioClip() = default;

Mix_Chunk* AudioClip::DecodeMore() {
  if (!m_decoder) return m_samples.get();
  if (!m_samples) {
    const size_t size = m_decoder->TotalBytes();
    auto silence = static_cast<Uint8*>(std::calloc(size, 1));
    if (!silence) throw std::bad_alloc();
    // The chunk only borrows the samples. It is freed first, which also stops channels that still
    // play it, and the samples after it.
    m_samples.reset(Mix_QuickLoad_RAW(silence, static_cast<Uint32>(size)), [silence](Mix_Chunk* chunk) {
      Mix_FreeChunk(chunk);
      std::free(silence);
    });
  }
  const size_t count = std::min(kSampleRate * kBytesPerSample, m_samples->alen - m_decodedBytes);
  const bool isSound = m_decoder->Fill({m_samples->abuf + m_decodedBytes, count});
  m_decodedBytes += count;
  if (!isSound) Log::Error(m_name + ".ogg: damaged");
  if (!isSound || m_decodedBytes == m_samples->alen) m_decoder.reset();
  return m_samples.get();
}

}  // namespace fk
