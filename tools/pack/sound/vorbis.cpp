/*
 * Encodes stereo frames as an Ogg Vorbis file held in memory. Samples go in by chunks, libvorbis
 * turns them into packets, and libogg gathers the packets into pages that are appended to one
 * string. The order is fixed: headers on construction, then the chunks, then a single finish that
 * closes the stream and hands over the bytes.
 */
#include "tools/pack/sound/vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace fk::pack {
namespace {

constexpr int kChannels = 2;
constexpr float kQuality = 0.5f;
// One constant is enough, as the file holds a single stream, and it keeps the output the same from
// run to run.
constexpr int kStreamSerial = 1;
constexpr size_t kFramesAtOnce = 4096;

class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&m_info);
    if (vorbis_encode_init_vbr(&m_info, kChannels, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder does not start");
    }
    vorbis_analysis_init(&m_state, &m_info);
    vorbis_block_init(&m_state, &m_block);
    ogg_stream_init(&m_stream, kStreamSerial);
    WriteHeaders();
  }
  // The C structures own memory that the destructor frees, so a copy would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    ogg_stream_clear(&m_stream);
    vorbis_block_clear(&m_block);
    vorbis_dsp_clear(&m_state);
    vorbis_info_clear(&m_info);
  }

  // The span must not be empty: a count of 0 tells libvorbis that the stream has ended.
  void Write(std::span<const Frame> frames) {
    const int count = static_cast<int>(frames.size());
    float** channels = vorbis_analysis_buffer(&m_state, count);
    std::ranges::transform(frames, channels[0], &Frame::left);
    std::ranges::transform(frames, channels[1], &Frame::right);
    Encode(count);
  }

  std::string Finish() {
    // Marks the end, which makes libvorbis give out the blocks it was still holding back.
    Encode(0);
    FlushPages();
    return std::move(m_bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
    vorbis_comment_clear(&comment);
    // Vorbis requires audio to begin on a fresh page after the headers.
    FlushPages();
  }

  void Encode(int newFrames) {
    vorbis_analysis_wrote(&m_state, newFrames);
    // A chunk may complete several blocks or none, since libvorbis keeps back samples until a
    // block is full.
    while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
      vorbis_analysis(&m_block, nullptr);
      vorbis_bitrate_addblock(&m_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet);) ogg_stream_packetin(&m_stream, &packet);
    }
  }

  void FlushPages() {
    for (ogg_page page; ogg_stream_flush(&m_stream, &page);) {
      m_bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info m_info;
  vorbis_dsp_state m_state;
  vorbis_block m_block;
  ogg_stream_state m_stream;
  std::string m_bytes;
};

}  // namespace

std::string EncodeVorbis(const Samples& samples) {
  Encoder encoder;
  for (size_t start = 0; start < samples.size(); start += kFramesAtOnce) {
    encoder.Write(std::span(samples).subspan(start, std::min(kFramesAtOnce, samples.size() - start)));
  }
  return encoder.Finish();
}

}  // namespace fk::pack
