/*
 * Turns link records into bytes and cuts them out of a stream again, both by one twelve-byte
 * header. Next leaves an incomplete record where it is, to be read again after more bytes; what it
 * has consumed is dropped at the next Feed.
 */
#include "battle/protocol/record_framing.h"

namespace fk {
namespace {

constexpr size_t kHeaderSize = 12;

template <class Integer>
void Put(std::string& bytes, Integer value) {
  for (int shift = 8 * (sizeof value - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

template <class Integer>
Integer Take(std::string_view& bytes) {
  uint32_t value = 0;
  // The cast keeps a byte from 0x80 up from being sign-extended over the higher bits.
  for (char byte : bytes.substr(0, sizeof(Integer))) value = value << 8 | static_cast<uint8_t>(byte);
  bytes.remove_prefix(sizeof(Integer));
  return static_cast<Integer>(value);
}

}  // namespace

std::string FrameRecord(const LinkRecord& record) {
  std::string bytes;
  Put(bytes, static_cast<uint32_t>(record.payload.size()));
  Put(bytes, record.sequence);
  Put(bytes, record.options);
  Put(bytes, record.payloadType);
  return bytes + record.payload;
}

void RecordReader::Feed(std::string_view bytes) {
  if (m_overflowed) return;
  m_buffer.erase(0, m_consumed);
  m_consumed = 0;
  m_buffer += bytes;
}

std::optional<LinkRecord> RecordReader::Next() {
  auto rest = std::string_view(m_buffer).substr(m_consumed);
  if (rest.size() < kHeaderSize) return std::nullopt;
  const auto length = Take<uint32_t>(rest);
  m_overflowed = length > kMaxRecordPayload;
  // Braces evaluate from left to right, so the fields are taken in the order that they lie in the
  // header.
  LinkRecord record{Take<uint32_t>(rest), Take<uint16_t>(rest), Take<uint16_t>(rest)};
  if (m_overflowed || rest.size() < length) return std::nullopt;
  record.payload = rest.substr(0, length);
  m_consumed += kHeaderSize + length;
  return record;
}

}  // namespace fk
