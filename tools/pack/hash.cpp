/*
 * Hashes with OpenSSL and writes each of the 32 digest bytes as two digits, 64 characters in all.
 */
#include "tools/pack/hash.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace fk::pack {

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace fk::pack
