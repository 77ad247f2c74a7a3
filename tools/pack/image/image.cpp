/*
 * Converts pictures to and from PNG bytes in memory through libpng's simplified interface, with
 * straight RGBA on both sides.
 */
#include "tools/pack/image/image.h"

#include <png.h>

#include <stdexcept>

namespace fk::pack {

std::string EncodePng(const Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer; writing replaces it with the true length, to which the result
  // is cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return bytes.substr(0, size);
}

Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
  // Must come after the header is read, which sets the file's own format, and before the pixels
  // are converted.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw std::runtime_error(png.message);
  return image;
}

}  // namespace fk::pack
