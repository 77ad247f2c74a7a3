#pragma once

#include <stdexcept>

#include "net/records/wire_types.h"

namespace fk {

// Bytes that are not the record asked for. The message never quotes them, since they may hold secrets.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The MessagePack codec of a record, driven by the record's `Keys`. The codec_table.cpp files instantiate it.
template <class Record>
struct Formatter {
  // Appends the record, or nil for null, and returns the number of bytes written.
  static std::size_t Serialize(Bytes& buffer, const Record* record);
  // Reads one value from the front of `bytes`; nil gives no record. Throws DecodeError.
  static std::optional<Record> Deserialize(ByteView bytes, std::size_t& consumed);
};

template <class Record>
Bytes Encode(const Record& record) {
  Bytes buffer;
  Formatter<Record>::Serialize(buffer, &record);
  return buffer;
}

// Gives no record for nil, ignores what follows the first value, and throws DecodeError.
template <class Record>
std::optional<Record> Decode(ByteView bytes) {
  std::size_t consumed = 0;
  return Formatter<Record>::Deserialize(bytes, consumed);
}

}  // namespace fk
