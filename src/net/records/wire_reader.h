#pragma once

#include <string_view>

#include "net/records/wire_types.h"

namespace fk {

// Reads MessagePack values one at a time and throws DecodeError for any form but those asked for. The library's own
// reader will not do: it forgets which form an integer had, and allocates whatever a header announces.
class WireReader {
 public:
  enum class Kind { Nil, Bool, Int, Uint, Float, Double, String, Binary, Extension, Array, Map };

  // One value, without the elements that follow an array's or a map's header.
  struct Token {
    Kind kind = Kind::Nil;
    // The value's bits; for an array or a map, the number of elements or entries.
    std::uint64_t number = 0;
    ByteView payload;

    std::string_view Text() const { return {reinterpret_cast<const char*>(payload.data()), payload.size()}; }
  };

  explicit WireReader(ByteView bytes) : m_bytes(bytes) {}

  std::size_t Position() const { return m_position; }
  bool AtString() const;

  // Consumes the next value only if it is nil.
  bool TryNil();
  bool Bool();
  // Refuses the 64-bit forms, whatever their value.
  int Int();
  float Float();
  double Double();
  std::string_view String();
  ByteView Binary();
  // The counts are never more than the remaining bytes could hold.
  std::size_t ArrayHeader();
  std::size_t MapHeader();

  Token Next();
  // Passes over one value with all that is nested in it, and returns its encoding.
  ByteView Skip();

 private:
  std::uint8_t Peek() const;
  ByteView Take(std::uint64_t count);
  std::uint64_t BigEndian(std::size_t width);
  Token Container(Kind kind, std::uint64_t count) const;
  Token Expect(Kind kind, const char* name);
  [[noreturn]] void Fail(std::string_view problem) const;

  ByteView m_bytes;
  std::size_t m_position = 0;
};

}  // namespace fk
