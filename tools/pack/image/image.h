/*
 * Holds a picture as one unpadded array of rows, which the PNG functions hand to libpng directly.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fk::pack {

// The order of the fields matches PNG_FORMAT_RGBA.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture with straight alpha, top row first.
struct Image {
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // Unchecked: callers keep both coordinates inside the picture.
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

std::string EncodePng(const Image& image);
Image DecodePng(std::string_view bytes);

}  // namespace fk::pack
