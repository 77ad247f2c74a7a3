#include "server/state/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace fk::server {
namespace {

constexpr size_t kSaltLength = 24;
constexpr int kPasswordRounds = 100'000;

using Hash = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::string HashWithSalt(std::string_view password, std::string_view salt) {
  Hash hash;
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Unsigned(salt),
                         static_cast<int>(salt.size()), kPasswordRounds, EVP_sha256(), hash.size(), hash.data())) {
    throw std::runtime_error("Cannot hash a password");
  }
  return fmt::format("{}{:02x}", salt, fmt::join(hash, ""));
}

}  // namespace

std::string RandomCode(size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code(length, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(code.data()), static_cast<int>(length)) != 1) {
    throw std::runtime_error("The system has no randomness to give");
  }
  for (char& character : code) character = kAlphabet[static_cast<unsigned char>(character) % kAlphabet.size()];
  return code;
}

std::string Digest(std::string_view bytes) {
  Hash hash;
  SHA256(Unsigned(bytes), bytes.size(), hash.data());
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string HashPassword(std::string_view password) { return HashWithSalt(password, RandomCode(kSaltLength)); }

bool PasswordMatches(std::string_view password, std::string_view hash) {
  const std::string given = HashWithSalt(password, hash.substr(0, kSaltLength));
  return given.size() == hash.size() && CRYPTO_memcmp(given.data(), hash.data(), hash.size()) == 0;
}

}  // namespace fk::server
