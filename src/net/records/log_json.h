#pragma once

#include "net/records/wire_types.h"

namespace fk {

// The first MessagePack value of `bytes` as JSON that is safe to log: the values of secret keys are masked at every
// depth, byte strings show only their length, and deep nesting is cut off. Malformed data ends the text early.
std::string ToLogJson(ByteView bytes);

}  // namespace fk
