/*
 * Decodes MessagePack straight from a byte view. Next turns a marker byte into a token, reading
 * numbers and lengths with BigEndian and payloads with Take; the typed readers go through Expect
 * or look at the marker first. The only state that changes is the position, which never passes the
 * end, so a copy of the reader can look ahead without moving the original. Strings and payloads
 * point into the input, which must outlive them. Problems leave through Fail as a DecodeError that
 * names the current position.
 */
#include "net/records/wire_reader.h"

#include <fmt/format.h>

#include <bit>
#include <limits>

#include "net/records/formatter.h"

namespace fk {
namespace {

// The first byte of each form. Forms of one family follow each other, each twice as wide as the last.
enum Marker : std::uint8_t {
  FixMap = 0x80,
  FixArray = 0x90,
  FixStr = 0xa0,
  Nil = 0xc0,
  NeverUsed = 0xc1,
  False = 0xc2,
  True = 0xc3,
  Bin8 = 0xc4,
  Ext8 = 0xc7,
  Float32 = 0xca,
  Float64 = 0xcb,
  Uint8 = 0xcc,
  Uint64 = 0xcf,
  Int8 = 0xd0,
  Int64 = 0xd3,
  FixExt1 = 0xd4,
  Str8 = 0xd9,
  Array16 = 0xdc,
  Map16 = 0xde,
  NegativeFixInt = 0xe0,
};

constexpr std::size_t kExtensionTypeSize = 1;

// Moves the value's sign bit to the top, then shifts back arithmetically, which fills the unused
// bits with it. With width 1, 0xfe goes up by 56 bits and comes back as -2.
std::uint64_t SignExtend(std::uint64_t bits, std::size_t width) {
  const auto unused = 64 - 8 * width;
  return static_cast<std::int64_t>(bits << unused) >> unused;
}

}  // namespace

void WireReader::Fail(std::string_view problem) const {
  throw DecodeError(fmt::format("{} at byte {}", problem, m_position));
}

std::uint8_t WireReader::Peek() const {
  if (m_position == m_bytes.size()) Fail("the data ends");
  return m_bytes[m_position];
}

ByteView WireReader::Take(std::uint64_t count) {
  // Comparing with what is left, instead of adding to the position first, cannot overflow on a
  // huge announced length.
  if (count > m_bytes.size() - m_position) Fail("a value runs past the end");
  m_position += count;
  return m_bytes.subspan(m_position - count, count);
}

std::uint64_t WireReader::BigEndian(std::size_t width) {
  std::uint64_t value = 0;
  for (const std::uint8_t byte : Take(width)) value = value << 8 | byte;
  return value;
}

WireReader::Token WireReader::Container(Kind kind, std::uint64_t count) const {
  const std::uint64_t values = kind == Kind::Map ? 2 * count : count;
  // Each value takes at least one byte, so a header may not announce more values than there are
  // bytes left. A map of 3 entries needs at least 6. Callers can therefore reserve by the count
  // without trusting the header blindly.
  if (values > m_bytes.size() - m_position) Fail("more elements are announced than can follow");
  return {kind, count};
}

WireReader::Token WireReader::Next() {
  const std::uint8_t marker = Peek();
  ++m_position;
  // The distance from the family's first marker is the power of two: 0xce lies two after Uint8, so
  // its number has 1 << 2 = 4 bytes.
  const auto width = [marker](Marker family) { return std::size_t{1} << (marker - family); };

  // The tests go up through the markers and each relies on those before it, so their order
  // matters. Below Nil, the marker itself holds the value, count or length.
  if (marker < FixMap) return {Kind::Uint, marker};
  if (marker < FixArray) return Container(Kind::Map, marker - FixMap);
  if (marker < FixStr) return Container(Kind::Array, marker - FixArray);
  if (marker < Nil) return {Kind::String, 0, Take(marker - FixStr)};
  if (marker == Nil) return {Kind::Nil};
  if (marker == NeverUsed) Fail("an unknown marker");
  if (marker < Bin8) return {Kind::Bool, marker == True};
  if (marker < Ext8) return {Kind::Binary, 0, Take(BigEndian(width(Bin8)))};
  // The encoded length leaves out the type byte, which stays at the front of the payload.
  if (marker < Float32) return {Kind::Extension, 0, Take(BigEndian(width(Ext8)) + kExtensionTypeSize)};
  if (marker == Float32) return {Kind::Float, BigEndian(sizeof(float))};
  if (marker == Float64) return {Kind::Double, BigEndian(sizeof(double))};
  if (marker < Int8) return {Kind::Uint, BigEndian(width(Uint8))};
  if (marker < FixExt1) return {Kind::Int, SignExtend(BigEndian(width(Int8)), width(Int8))};
  if (marker < Str8) return {Kind::Extension, 0, Take(width(FixExt1) + kExtensionTypeSize)};
  if (marker < Array16) return {Kind::String, 0, Take(BigEndian(width(Str8)))};
  // This family starts at two bytes instead of one, hence the doubling: 0xdd gives 2 * 2 = 4.
  if (marker < Map16) return Container(Kind::Array, BigEndian(2 * width(Array16)));
  if (marker < NegativeFixInt) return Container(Kind::Map, BigEndian(2 * width(Map16)));
  return {Kind::Int, SignExtend(marker, 1)};
}

WireReader::Token WireReader::Expect(Kind kind, const char* name) {
  const Token token = Next();
  // The token is already consumed here, so the message names the position after it.
  if (token.kind != kind) Fail(fmt::format("expected {}", name));
  return token;
}

bool WireReader::AtString() const { return WireReader(*this).Next().kind == Kind::String; }

bool WireReader::TryNil() {
  if (Peek() != Nil) return false;
  ++m_position;
  return true;
}

bool WireReader::Bool() { return Expect(Kind::Bool, "a bool").number != 0; }

int WireReader::Int() {
  // The token does not tell how wide the integer was, so the marker is kept to refuse the 64-bit
  // forms. An unsigned 32-bit value such as 3000000000 fails the range test instead.
  const std::uint8_t marker = Peek();
  const Token token = Next();
  const bool fits =
      token.kind == Kind::Int || (token.kind == Kind::Uint && token.number <= std::numeric_limits<int>::max());
  if (!fits || marker == Uint64 || marker == Int64) Fail("expected a 32-bit integer");
  return static_cast<int>(token.number);
}

float WireReader::Float() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(Expect(Kind::Float, "a 32-bit float").number));
}

double WireReader::Double() {
  // A 32-bit float widens without loss, so both forms are accepted.
  if (Peek() == Float32) return Float();
  return std::bit_cast<double>(Expect(Kind::Double, "a float").number);
}

std::string_view WireReader::String() {
  // Nearly every string is a short key, so these take the short way.
  const std::uint8_t marker = Peek();
  // Longer strings and values of other kinds take the full way, where Expect reports a wrong kind.
  if (marker < FixStr || marker >= Nil) return Expect(Kind::String, "a string").Text();
  ++m_position;
  return Token{.payload = Take(marker - FixStr)}.Text();
}

ByteView WireReader::Binary() { return Expect(Kind::Binary, "bytes").payload; }
std::size_t WireReader::ArrayHeader() { return Expect(Kind::Array, "an array").number; }
std::size_t WireReader::MapHeader() { return Expect(Kind::Map, "a map").number; }

ByteView WireReader::Skip() {
  const std::size_t start = m_position;
  // Counting the values still owed needs no recursion, however deep they nest.
  for (std::uint64_t owed = 1; owed > 0; --owed) {
    const Token token = Next();
    // The loop's decrement pays for the header itself. For [1, [2]] the debt starts at 1 and is 2,
    // 1, 1 and 0 after the four tokens.
    if (token.kind == Kind::Array) owed += token.number;
    if (token.kind == Kind::Map) owed += 2 * token.number;
  }
  return m_bytes.subspan(start, m_position - start);
}

}  // namespace fk
