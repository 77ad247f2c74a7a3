#pragma once

#include <cstdint>
#include <vector>

namespace fk::MarshalUtillity {

// A copy of memory that a library owns.
inline std::vector<uint8_t> PtrToBytes(const void* dataPtr, uint16_t len) {
  const auto* bytes = static_cast<const uint8_t*>(dataPtr);
  return {bytes, bytes + len};
}

}  // namespace fk::MarshalUtillity
