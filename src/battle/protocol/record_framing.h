#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How records lie in the link's byte stream: length (4 bytes), sequence number (4), options (2) and payload type (2),
// all big-endian, then the payload.
namespace fk {

inline constexpr size_t kMaxRecordPayload = size_t{64} * 1024;

// Set in the options of the records that the two ends of the link exchange among themselves.
inline constexpr uint16_t kLinkControlOption = 0x8000;
// The client's sign of life. It is numbered and acknowledged like any record.
inline constexpr uint16_t kLinkKeepAlive = 1;
// From the server: every reply to the client's records up to this sequence number has been sent.
inline constexpr uint16_t kLinkAcknowledge = 2;

struct LinkRecord {
  uint32_t sequence = 0;
  uint16_t options = 0;
  uint16_t payloadType = 0;
  std::string payload;

  bool IsControl() const { return options & kLinkControlOption; }
  bool operator==(const LinkRecord&) const = default;
};

std::string FrameRecord(const LinkRecord& record);

// Cuts a byte stream that arrives in arbitrary pieces into records.
class RecordReader {
 public:
  void Feed(std::string_view bytes);
  std::optional<LinkRecord> Next();
  // A header announced more than kMaxRecordPayload. Nothing after it can be trusted.
  bool Overflowed() const { return m_overflowed; }

 private:
  std::string m_buffer;
  size_t m_consumed = 0;
  bool m_overflowed = false;
};

}  // namespace fk
