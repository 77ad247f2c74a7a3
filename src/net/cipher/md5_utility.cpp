/*
 * Hashes the text's bytes through OpenSSL and spells each digest byte as two digits, so 0x0a
 * becomes "0a"; throws when hashing fails.
 */
#include "net/cipher/md5_utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "net/cipher/aes.h"

namespace fk {

std::string MD5Utility::CalcMd5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw CipherError("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace fk
