#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/protocol/messages.h"

// Turns the messages that have a payload type into protocol-buffers bytes and back.
namespace fk {

template <class Message>
std::string EncodeMessage(const Message& message);

// Nothing when the bytes do not parse, or when a user, a monster, a cell or an influence is missing or out of range.
// What comes back is safe to index the block with.
template <class Message>
std::optional<Message> DecodeMessage(std::string_view payload);

std::string_view NameOf(eErrorCode code);

// What a payload says as far as it could be read, with whatever was missing or out of range left at zero.
template <class Message>
struct MessageAsRead {
  Message message;
  // As safe to use as what DecodeMessage gives.
  bool isSound = false;
};

// Nothing only when the bytes do not parse at all.
template <class Message>
std::optional<MessageAsRead<Message>> ReadMessage(std::string_view payload);

}  // namespace fk
