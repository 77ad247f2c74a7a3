/*
 * Checks encryption against fixed bytes for keys of 16, 24 and 32 characters, then the inputs that
 * must end in a CipherError, then the hex form of a digest.
 */
#include "net/cipher/aes.h"
#include "net/cipher/md5_utility.h"
#include "tests/net/records/hex.h"

namespace fk {
namespace {

const std::string kIV = "fedcba9876543210";

// The expected bytes come from `openssl enc`.
TEST(AES, TheKeysLengthDecidesTheCipher) {
  const Bytes plain = {'h', 'i'};
  // Two bytes of plain text fill one padded block, so each result is 16 bytes whatever the key's
  // length.
  const std::pair<std::size_t, std::string> cases[] = {
      {16, "a4 4a f2 d8 e3 e1 b1 46 38 b9 54 44 a1 83 05 f2"},
      {24, "76 85 2e 1d 70 92 94 3c 18 25 51 31 3b de ba d4"},
      {32, "67 36 87 47 a7 eb 39 72 b1 5c 39 67 a7 fd 17 86"},
  };
  for (const auto& [length, encrypted] : cases) {
    const CipherKey key{std::string(length, 'k'), kIV};
    EXPECT_EQ(AES::Encrypt(plain, key), Hex(encrypted));
    EXPECT_EQ(AES::Decrypt(Hex(encrypted), key), plain);
    EXPECT_EQ(AES::Decrypt(AES::Encrypt({}, key), key), Bytes());
  }
}

TEST(AES, RefusesBadKeysAndDamagedData) {
  const CipherKey key{std::string(16, 'k'), kIV};
  EXPECT_THROW(AES::Encrypt({}, {std::string(20, 'k'), kIV}), CipherError);
  EXPECT_THROW(AES::Encrypt({}, {key.Key, "short"}), CipherError);
  // 17 bytes are no whole number of 16-byte blocks. The next check has a whole block, but the
  // wrong key.
  EXPECT_THROW(AES::Decrypt(Bytes(17), key), CipherError);
  EXPECT_THROW(AES::Decrypt(AES::Encrypt({}, key), {std::string(16, 'x'), kIV}), CipherError);
}

TEST(MD5Utility, GivesLowerCaseHex) { EXPECT_EQ(MD5Utility::CalcMd5(""), "d41d8cd98f00b204e9800998ecf8427e"); }

}  // namespace
}  // namespace fk
