/*
 * Decodes stored file bytes into a texture and copies a texture's original encoded bytes back out,
 * so saving never encodes the picture again.
 */
#include "model/storage/binary_utility.h"

namespace fk {

TexturePtr BinaryUtility::BinaryToTexture(const std::optional<Bytes>& bytes) {
  return bytes ? Texture::Decode({bytes->begin(), bytes->end()}) : nullptr;
}

std::optional<Bytes> BinaryUtility::TextureToBinary(const TexturePtr& texture) {
  if (!texture || texture->Encoded().empty()) return std::nullopt;
  return Bytes(texture->Encoded().begin(), texture->Encoded().end());
}

}  // namespace fk
