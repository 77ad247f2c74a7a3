/*
 * Turns the bytes of PNG and JPEG files into premultiplied RGBA pixels, and builds textures that
 * hold file bytes, pixels or neither until they are drawn. A PNG is measured from its header and
 * stays encoded until VariantPixels decodes it, while a JPEG must be decoded to be measured at
 * all. Inside the decoders, empty Pixels mean failure. Writes over a texture are not applied here
 * but queued in order, with a count for each variant of how many its upload has received.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <limits>

#include "engine/assets/archive.h"
#include "engine/render/png_file.h"

namespace fk {
namespace {

// What the grey variant keeps of the colours.
constexpr float kGreySaturation = 0.3f;

// A plain int changed by the constructor and destructor, so textures have to be made and released
// on one thread.
int liveTextures = 0;

struct Size {
  uint32_t width, height;
};

// The caller must have checked that four bytes follow the offset. They are copied out because the
// offset need not be aligned for a uint32_t.
uint32_t ReadBigEndian(std::string_view bytes, size_t offset) {
  uint32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return SDL_SwapBE32(value);
}

// Read from the header, so that a picture is measured without being decoded.
std::optional<Size> PngSize(std::string_view bytes) {
  // The signature takes 8 bytes, and the length and type of the first chunk 4 each, so the width
  // starts at 16 and the height at 20; 24 bytes are enough to measure a picture.
  constexpr size_t kWidthOffset = 16, kHeightOffset = 20;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightOffset + 4) return std::nullopt;
  return Size{ReadBigEndian(bytes, kWidthOffset), ReadBigEndian(bytes, kHeightOffset)};
}

// The subtraction is unsigned: a side of 0 wraps to 4294967295 and fails, 4096 becomes 4095 and
// passes, 4097 fails. One comparison thus checks both ends of the range.
bool IsUsable(Size size) { return size.width - 1 < Texture::kLargestSide && size.height - 1 < Texture::kLargestSide; }

// As SDL rounds it. A JPEG has no alpha to multiply by.
void PremultiplyAlpha(Pixels& pixels) {
  constexpr unsigned kOpaque = 255;
  for (uint8_t *pixel = pixels.bytes.data(), *end = pixel + pixels.bytes.size(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    // Multiplying by 255/255 changes nothing, so opaque pixels are skipped. Otherwise the division
    // rounds down: 200 at an alpha of 128 becomes 25600 / 255 = 100.
    if (alpha == kOpaque) continue;
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = static_cast<uint8_t>(pixel[channel] * alpha / kOpaque);
  }
}

// libpng's own reader, straight into the form that is drawn, takes half the time of SDL_image and its conversions.
Pixels ReadAnyPng(const std::string& encoded, Size size) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) return {};
  // Has to be set before PNG_IMAGE_SIZE, which works out the bytes per pixel from the format.
  png.format = PNG_FORMAT_RGBA;
  Pixels pixels{static_cast<int>(size.width), static_cast<int>(size.height)};
  pixels.bytes.resize(PNG_IMAGE_SIZE(png));
  // The result is labelled with the size that PngSize found, so libpng must agree with it. On a
  // mismatch the read never finishes, and the reader's memory has to be freed by hand.
  if (png.width != size.width || png.height != size.height ||
      !png_image_finish_read(&png, nullptr, pixels.bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return {};
  }
  return pixels;
}

// Tries ReadPlainPng first and falls back to libpng when that gives nothing. Neither result is
// multiplied by alpha yet, so both pass through the same step; a failed read has no bytes and
// passes through it unchanged.
Pixels DecodePng(const std::string& encoded, Size size) {
  std::optional<Pixels> plain = ReadPlainPng(encoded);
  Pixels pixels = plain ? std::move(*plain) : ReadAnyPng(encoded, size);
  PremultiplyAlpha(pixels);
  return pixels;
}

Pixels DecodeJpeg(const std::string& encoded) {
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  // The image library takes the length as an int.
  if (encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return {};
  const auto length = static_cast<int>(encoded.size());
  // The stream reads `encoded` in place without copying it, and `true` makes the library close the
  // stream even when loading fails.
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), length), true), SDL_FreeSurface);
  if (!decoded || !IsUsable(Size(decoded->w, decoded->h))) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return {};
  Pixels pixels{rgba->w, rgba->h, std::vector<uint8_t>(size_t{4} * rgba->w * rgba->h)};
  // Source and target formats are the same: the call is there to pack the rows, since a surface's
  // pitch may be wider than the 4 * width bytes that Pixels has per row.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    pixels.bytes.data(), 4 * rgba->w);
  return pixels;
}

Pixels DecodePixels(const std::string& encoded) {
  if (const std::optional<Size> size = PngSize(encoded)) return IsUsable(*size) ? DecodePng(encoded, *size) : Pixels();
  return encoded.starts_with("\xFF\xD8") ? DecodeJpeg(encoded) : Pixels();
}

}  // namespace

Texture::Texture() { ++liveTextures; }
Texture::~Texture() { --liveTextures; }
int Texture::LiveCount() { return liveTextures; }

// A missing file gives null, but one that is there and cannot be measured throws. Nothing past the
// header is checked here.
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

// A PNG is decoded only when it is drawn, if ever. A JPEG has no checksums: it is decoded to check it, and those
// pixels are kept until it is drawn.
TexturePtr Texture::Decode(std::string encoded) {
  auto texture = std::make_shared<Texture>();
  if (const auto size = PngSize(encoded)) {
    if (!IsUsable(*size) || !IsWholePng(encoded)) return nullptr;
    texture->m_width = static_cast<int>(size->width);
    texture->m_height = static_cast<int>(size->height);
  } else {
    texture->m_pixels = DecodePixels(encoded);
    if (texture->m_pixels.bytes.empty()) return nullptr;
    texture->m_width = texture->m_pixels.width;
    texture->m_height = texture->m_pixels.height;
  }
  // Moved last, because both branches above still read the bytes.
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

// `width` covers both halves: at 1024, a picture written at x = 10 has its silhouette at x = 522.
TexturePtr Texture::ForPictures(int width, int height) {
  TexturePtr texture = FromPixels({width, height});
  texture->m_hasSilhouettes = true;
  return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
  TexturePtr texture = FromPixels({width, height});
  texture->m_isTarget = true;
  return texture;
}

// New parts must go at the end, since m_partsUploaded counts from the front and would miss one
// inserted before its mark.
void Texture::Write(int x, int y, Pixels part) { m_parts.push_back({x, y, std::move(part), nullptr}); }

void Texture::WriteWhenDrawn(int x, int y, std::shared_ptr<const Texture> picture) {
  m_parts.push_back({x, y, {}, std::move(picture)});
}

void Texture::GrowTo(int height) {
  if (height <= m_height || m_isTarget || !m_encoded.empty() || !m_pixels.bytes.empty()) return;
  m_height = height;
  // Both resets belong together: new driver copies start clear, and with counts back at 0 every
  // queued part is put into them again.
  m_uploaded = {};
  m_partsUploaded = {};
}

// Works on a copy, so the kept pixels stay in their normal form for the other variants.
Pixels Texture::VariantPixels(Variant variant) const {
  Pixels pixels = m_pixels.bytes.empty() ? DecodePixels(m_encoded) : m_pixels;
  MakeVariant(pixels, variant);
  return pixels;
}

// Runs over millions of bytes that were just allocated.
__attribute__((no_sanitize("address", "undefined"))) void Texture::MakeVariant(Pixels& pixels, Variant variant) {
  if (variant == Variant::Normal) return;
  for (uint8_t *pixel = pixels.bytes.data(), *end = pixel + pixels.bytes.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 0) continue;
    // Taken before the loop overwrites the channels. For grey, (200, 100, 50) has a brightness of
    // 124.5 and becomes (147, 117, 102). A silhouette sets each colour to the alpha, which is
    // white once premultiplied.
    const float brightness = 0.3f * pixel[0] + 0.59f * pixel[1] + 0.11f * pixel[2];
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = variant == Variant::Silhouette
                           ? pixel[3]
                           : static_cast<uint8_t>(brightness + (pixel[channel] - brightness) * kGreySaturation);
    }
  }
}

}  // namespace fk
