/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both directions share
 * Transform, which checks the key and the length, runs the cipher and trims the output to the
 * bytes produced. A failure at any step becomes a CipherError.
 */
#include "net/cipher/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace fk {
namespace {

constexpr std::size_t kBlockSize = 16;
// The values are those that EVP_CipherInit_ex takes as its direction argument.
enum Direction { Decrypting = 0, Encrypting = 1 };

// Null marks an unsupported key length, which IsValid relies on. A key of 24 bytes is 192 bits and
// selects AES-192.
const EVP_CIPHER* CipherFor(const std::string& key) {
  switch (key.size() * 8) {
    case 128: return EVP_aes_128_cbc();
    case 192: return EVP_aes_192_cbc();
    case 256: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

const unsigned char* Raw(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

Bytes Transform(ByteView input, const CipherKey& key, Direction direction) {
  if (!key.IsValid()) throw CipherError("the key must have 16, 24 or 32 bytes and the IV 16");
  // EVP counts lengths in int, and the output can be a block longer than the input, so room for
  // that block is kept.
  if (input.size() > std::numeric_limits<int>::max() - kBlockSize) throw CipherError("the data is too long");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, with 16 from the update and 16 from the
  // final call, and 32 bytes encrypt to 48.
  Bytes output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), CipherFor(key.Key), nullptr, Raw(key.Key), Raw(key.IV), direction) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    // An error left in the thread's queue would be blamed on the next TLS call.
    ERR_clear_error();
    throw CipherError(direction == Encrypting ? "the data could not be encrypted" : "the data does not decrypt");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

bool CipherKey::IsValid() const { return CipherFor(Key) && IV.size() == kBlockSize; }

Bytes AES::Encrypt(ByteView plaintext, const CipherKey& key) { return Transform(plaintext, key, Encrypting); }
Bytes AES::Decrypt(ByteView ciphertext, const CipherKey& key) { return Transform(ciphertext, key, Decrypting); }

}  // namespace fk
