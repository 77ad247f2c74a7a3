/*
 * Encodes values with msgpack-c. Most methods hand the matching library function to Pack, which
 * sets up a packer that writes through Append to the caller's buffer. Encoded goes round the
 * library and copies its bytes unchecked, so they must already be complete MessagePack.
 */
#include "net/records/wire_writer.h"

#include <msgpack.h>

namespace fk {
namespace {

int Append(void* buffer, const char* data, std::size_t size) {
  auto& bytes = *static_cast<Bytes*>(buffer);
  bytes.insert(bytes.end(), data, data + size);
  // Zero tells msgpack-c that the write succeeded.
  return 0;
}

template <class... Parameters>
void Pack(Bytes& buffer, int (*pack)(msgpack_packer*, Parameters...), auto... arguments) {
  // The packer holds only the buffer and the callback, so nothing is lost by making a new one for
  // each value.
  msgpack_packer packer;
  msgpack_packer_init(&packer, &buffer, Append);
  pack(&packer, arguments...);
}

}  // namespace

void WireWriter::Nil() { Pack(m_buffer, msgpack_pack_nil); }
void WireWriter::Bool(bool value) { Pack(m_buffer, value ? msgpack_pack_true : msgpack_pack_false); }
void WireWriter::Int(int value) { Pack(m_buffer, msgpack_pack_int32, value); }
void WireWriter::Float(float value) { Pack(m_buffer, msgpack_pack_float, value); }
void WireWriter::Double(double value) { Pack(m_buffer, msgpack_pack_double, value); }
void WireWriter::String(std::string_view text) { Pack(m_buffer, msgpack_pack_str_with_body, text.data(), text.size()); }
void WireWriter::Binary(ByteView bytes) { Pack(m_buffer, msgpack_pack_bin_with_body, bytes.data(), bytes.size()); }
// Writes the count alone: the caller must follow it with that many values, or twice as many for a
// map.
void WireWriter::ArrayHeader(std::size_t count) { Pack(m_buffer, msgpack_pack_array, count); }
void WireWriter::MapHeader(std::size_t count) { Pack(m_buffer, msgpack_pack_map, count); }
void WireWriter::Encoded(ByteView encoding) { m_buffer.insert(m_buffer.end(), encoding.begin(), encoding.end()); }

}  // namespace fk
