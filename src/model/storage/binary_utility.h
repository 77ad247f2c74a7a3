#pragma once

#include "engine/render/texture.h"
#include "net/records/wire_types.h"

namespace fk {

// Between pictures and the bytes of their files, for keeping map tiles on the device.
namespace BinaryUtility {

// Null for no bytes, and for bytes that are neither PNG nor JPEG.
TexturePtr BinaryToTexture(const std::optional<Bytes>& bytes);
// The file that the texture was decoded from; nothing for a texture that came from none.
std::optional<Bytes> TextureToBinary(const TexturePtr& texture);

}  // namespace BinaryUtility

}  // namespace fk
