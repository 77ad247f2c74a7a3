#include "engine/render/texture.h"

#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/assets/archive.h"

namespace fk {
namespace {

constexpr int kLargestSide = 4096;
// What the grey variant keeps of the colours.
constexpr float kGreySaturation = 0.3f;

int liveTextures = 0;

struct Size {
  uint32_t width, height;
};

// Read from the header, so that a picture is measured without being decoded.
std::optional<Size> PngSize(std::string_view bytes) {
  constexpr size_t kWidthOffset = 16, kHeightOffset = 20;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightOffset + 4) return std::nullopt;
  const auto read = [&](size_t offset) {
    uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return SDL_SwapBE32(value);
  };
  return Size{read(kWidthOffset), read(kHeightOffset)};
}

bool IsUsable(Size size) { return size.width - 1 < kLargestSide && size.height - 1 < kLargestSide; }

Pixels DecodePixels(const std::string& encoded) {
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  const std::optional<Size> size = PngSize(encoded);
  if (size ? !IsUsable(*size) : !encoded.starts_with("\xFF\xD8")) return {};
  // The image library takes the length as an int.
  if (encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return {};
  const auto length = static_cast<int>(encoded.size());
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), length), true), SDL_FreeSurface);
  if (!decoded || !IsUsable(Size(decoded->w, decoded->h))) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return {};

  // SDL premultiplies only pixels whose alpha comes first; turned round, ours are such.
  constexpr Uint32 kAlphaOnTop = SDL_PIXELFORMAT_ARGB8888;
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  Pixels pixels{rgba->w, rgba->h, std::vector<uint8_t>(size_t{4} * rgba->w * rgba->h)};
  SDL_PremultiplyAlpha(rgba->w, rgba->h, kAlphaOnTop, rgba->pixels, rgba->pitch, kAlphaOnTop, pixels.bytes.data(),
                       4 * rgba->w);
  return pixels;
}

}  // namespace

Texture::Texture() { ++liveTextures; }
Texture::~Texture() { --liveTextures; }
int Texture::LiveCount() { return liveTextures; }

TexturePtr Texture::Load(Archive& archive, const std::string& name) {
  std::optional<std::string> encoded = archive.Read(name + ".png");
  if (!encoded) return nullptr;
  const auto size = PngSize(*encoded);
  if (!size || !IsUsable(*size)) throw ContentError(name + ".png is no usable picture");
  auto texture = std::make_shared<Texture>();
  texture->m_name = archive.Name() + "/" + name;
  texture->m_width = size->width;
  texture->m_height = size->height;
  texture->m_encoded = std::move(*encoded);
  return texture;
}

TexturePtr Texture::Decode(std::string encoded) {
  const Pixels pixels = DecodePixels(encoded);
  if (pixels.bytes.empty()) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->m_width = pixels.width;
  texture->m_height = pixels.height;
  texture->m_encoded = std::move(encoded);
  return texture;
}

TexturePtr Texture::FromPixels(Pixels pixels) {
  auto texture = std::make_shared<Texture>();
  texture->m_width = pixels.width;
  texture->m_height = pixels.height;
  texture->m_pixels = std::move(pixels);
  return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
  TexturePtr texture = FromPixels({width, height});
  texture->m_isTarget = true;
  return texture;
}

void Texture::Write(int x, int y, const Pixels& part) {
  for (int row = 0; row < part.height && part.width > 0; ++row) {
    const size_t to = 4 * (static_cast<size_t>(y + row) * m_width + x),
                 from = 4 * static_cast<size_t>(row) * part.width;
    std::memcpy(&m_pixels.bytes[to], &part.bytes[from], 4 * static_cast<size_t>(part.width));
  }
  m_firstChangedRow = m_endChangedRow > 0 ? std::min(m_firstChangedRow, y) : y;
  m_endChangedRow = std::max(m_endChangedRow, y + part.height);
}

// Runs over millions of bytes that it has just allocated itself.
__attribute__((no_sanitize("address", "undefined"))) Pixels Texture::VariantPixels(Variant variant) const {
  Pixels pixels = m_encoded.empty() ? m_pixels : DecodePixels(m_encoded);
  if (variant == Variant::Normal) return pixels;
  for (uint8_t *pixel = pixels.bytes.data(), *end = pixel + pixels.bytes.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 0) continue;
    const float brightness = 0.3f * pixel[0] + 0.59f * pixel[1] + 0.11f * pixel[2];
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = variant == Variant::Silhouette
                           ? pixel[3]
                           : static_cast<uint8_t>(brightness + (pixel[channel] - brightness) * kGreySaturation);
    }
  }
  return pixels;
}

}  // namespace fk
