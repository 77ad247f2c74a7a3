/*
 * Converts plain records to protocol-buffers bytes and back by walking one field list,
 * message_fields::Map, with either a Writer or a Reader. Reading parses the bytes, copies field by
 * field while noting bad values, and then judges whether the message is sound. DecodeMessage hands
 * out sound messages only, while ReadMessage also gives the damaged ones with their verdict. The
 * macro at the end creates the three functions for each payload message.
 */
#include "battle/protocol/message_codec.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>

#include "battle/protocol/Struct.pb.h"
#include "battle/protocol/message_fields.h"

namespace fk {
namespace {

using google::protobuf::RepeatedField;
using google::protobuf::RepeatedPtrField;

struct Writer {
  // The current wire value is passed only for its type, which picks the cast for the setter.
  template <class Plain, class Wire>
  void Value(const Plain& plain, const Wire&, auto set) {
    set(static_cast<Wire>(plain));
  }
  // A cell is a string of one byte: cell 62 becomes the byte 0x3E.
  void Nested(CellId cell, std::string& wire) { wire.assign(1, static_cast<char>(cell)); }
  void Nested(const std::vector<uint32_t>& plain, RepeatedField<uint32_t>& wire) {
    wire.Add(plain.begin(), plain.end());
  }
  template <class Plain, class Wire>
  void Nested(const std::vector<Plain>& plain, RepeatedPtrField<Wire>& wire) {
    // Each element goes through the overloads again, so lists of cells and lists of records share
    // this loop.
    for (const Plain& element : plain) Nested(element, *wire.Add());
  }
  void Nested(const auto& plain, auto& wire) { message_fields::Map(*this, plain, wire); }
};

// Unsigned on purpose of the comparison: a negative wire value turns into a huge number and fails.
bool IsInfluence(uint32_t value) { return value <= static_cast<uint32_t>(eInfluenceType::eBLACK); }

// Leaves what it finds out of range at zero, and remembers that it did.
struct Reader {
  bool sound = true;

  // Plain numbers and texts are taken as they come, without a range check.
  template <class Plain>
  void Value(Plain& plain, const auto& wire, auto) {
    plain = static_cast<Plain>(wire);
  }
  void Value(eInfluenceType& plain, proto::eInfluenceType wire, auto) {
    if (Check(IsInfluence(static_cast<uint32_t>(wire)))) plain = static_cast<eInfluenceType>(wire);
  }
  void Nested(CellId& cell, std::string& wire) {
    // The empty test must come first, as there is no byte to look at otherwise. Byte 62 passes and
    // byte 63 fails.
    if (Check(!wire.empty() && static_cast<uint8_t>(wire[0]) < kBlockCells)) cell = static_cast<uint8_t>(wire[0]);
  }
  void Nested(std::vector<uint32_t>& plain, RepeatedField<uint32_t>& wire) { plain.assign(wire.begin(), wire.end()); }
  template <class Plain, class Wire>
  void Nested(std::vector<Plain>& plain, RepeatedPtrField<Wire>& wire) {
    // The slot is added before its value is checked, so a bad element stays in the list as zero
    // and the others keep their positions.
    for (Wire& element : wire) Nested(plain.emplace_back(), element);
  }
  // An absent monster shows by its empty cell, an absent common part by not having succeeded.
  void Nested(auto& plain, auto& wire) { message_fields::Map(*this, plain, wire); }

  bool Check(bool condition) {
    // One failure sticks, while reading goes on through the remaining fields.
    sound &= condition;
    return condition;
  }
};

// A failure, a maintenance notice and a refusal are settled without looking at the rest of the message.
template <class Message>
bool CarriesContent(const Message& message) {
  if constexpr (requires { message.Common; }) {
    if (!message.Common.Succeed || message.Common.Maintenance) return false;
  }
  // A value-initialised status is 0, which is success, so any other status counts as a refusal.
  if constexpr (requires { message.Status; }) return message.Status == decltype(message.Status){};
  return true;
}

bool CoversEveryCell(const RoomInResponse& room) {
  // These influences travel as plain numbers, which the Reader does not check, so their range is
  // tested here. Both lists need exactly 63 entries.
  return room.Influenceidarray.size() == kBlockCells && room.Influenceuseridarray.size() == kBlockCells &&
         std::ranges::all_of(room.Influenceidarray, IsInfluence);
}

template <class Wire, class Message>
std::string EncodeAs(const Message& message) {
  Wire wire;
  Writer().Nested(message, wire);
  return wire.SerializeAsString();
}

template <class Wire, class Message>
std::optional<MessageAsRead<Message>> ReadAs(std::string_view payload) {
  // Protocol buffers writes no log messages of its own while this object lives, so it has to be a
  // named variable that lasts through the parse.
  const google::protobuf::LogSilencer callerReportsFailures;
  Wire wire;
  if (!wire.ParseFromArray(payload.data(), static_cast<int>(payload.size()))) return std::nullopt;
  Reader reader;
  // Must be asked before the fields are read: `mutable_user()` creates a missing user, after which
  // `has_user()` would be true.
  if constexpr (requires { wire.has_user(); }) reader.Check(wire.has_user());
  MessageAsRead<Message> read;
  reader.Nested(read.message, wire);
  if constexpr (std::same_as<Message, RoomInResponse>) reader.Check(CoversEveryCell(read.message));
  // A refusal with an empty cell is still sound, since nobody needs its cell. The same cell in a
  // successful answer makes it unsound.
  read.isSound = reader.sound || !CarriesContent(read.message);
  return read;
}

template <class Wire, class Message>
std::optional<Message> DecodeAs(std::string_view payload) {
  auto read = ReadAs<Wire, Message>(payload);
  if (!read || !read->isSound) return std::nullopt;
  return std::move(read->message);
}

}  // namespace

std::string_view NameOf(eErrorCode code) { return proto::eErrorCode_Name(static_cast<int>(code)); }

// The header only declares the templates, so a message that is absent from FK_PAYLOAD_MESSAGES
// compiles when used but does not link.
#define CODEC(Message)                                                          \
  template <>                                                                   \
  std::string EncodeMessage(const Message& message) {                           \
    return EncodeAs<proto::Message>(message);                                   \
  }                                                                             \
  template <>                                                                   \
  std::optional<Message> DecodeMessage(std::string_view payload) {              \
    return DecodeAs<proto::Message, Message>(payload);                          \
  }                                                                             \
  template <>                                                                   \
  std::optional<MessageAsRead<Message>> ReadMessage(std::string_view payload) { \
    return ReadAs<proto::Message, Message>(payload);                            \
  }

FK_PAYLOAD_MESSAGES(CODEC)

#undef CODEC

}  // namespace fk
