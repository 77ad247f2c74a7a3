#pragma once

#include <string_view>

#include "net/records/wire_types.h"

namespace fk {

// Appends MessagePack values to a buffer, each in its shortest form. Floats stay floats, even when whole.
class WireWriter {
 public:
  explicit WireWriter(Bytes& buffer) : m_buffer(buffer) {}

  void Nil();
  void Bool(bool value);
  void Int(int value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view text);
  void Binary(ByteView bytes);
  void ArrayHeader(std::size_t count);
  void MapHeader(std::size_t count);
  void Encoded(ByteView encoding);

 private:
  Bytes& m_buffer;
};

}  // namespace fk
