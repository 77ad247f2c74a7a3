#pragma once

#include <stdexcept>
#include <string_view>

#include "net/records/wire_types.h"

namespace fk {

// A key or IV of the wrong length, or data that does not decrypt.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key and its IV, as texts whose bytes are used as they stand. The key's length decides the AES size.
struct CipherKey {
  std::string Key;
  std::string IV;

  bool IsValid() const;
};

// AES in CBC mode with PKCS#7 padding, giving the bare ciphertext. Both directions throw CipherError.
namespace AES {

Bytes Encrypt(ByteView plaintext, const CipherKey& key);
Bytes Decrypt(ByteView ciphertext, const CipherKey& key);

}  // namespace AES
}  // namespace fk
