/*
 * Compares ReadPlainPng with libpng on files that libpng itself writes in memory. Write turns a
 * Kind into a file of noise, which is then read both ways and compared byte by byte. Kinds that
 * ReadPlainPng declines must still decode through Texture::Decode, and damaged files must fail in
 * both.
 */
#include "engine/render/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

namespace fk {
namespace {

// A row takes 111 bytes in RGB and 148 in RGBA, neither a multiple of 16, so a reader that works
// in blocks also meets a remainder.
constexpr int kWidth = 37, kHeight = 19;

// The defaults describe a plain file, so a test names only the fields up to the one it changes.
struct Kind {
  const char* name;
  int colorType = PNG_COLOR_TYPE_RGBA;
  int filter = PNG_FILTER_NONE;
  int bitDepth = 8;
  int interlace = PNG_INTERLACE_NONE;
  bool hasGamma = false;
};

// Noise, which every filter changes and which meets every case of each, written by libpng with that filter on every
// row.
std::string Write(const Kind& kind) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Captures nothing, as libpng takes a plain function pointer. The string comes back through the
  // io pointer set below.
  const auto append = [](png_structp to, png_bytep bytes, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(bytes), size);
  };
  png_set_write_fn(png, &file, append, nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, kind.bitDepth, kind.colorType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filter);
  // Has to come before png_write_info, which writes the chunks that precede the image.
  if (kind.hasGamma) png_set_gAMA(png, info, 1.0);
  png_write_info(png, info);
  // Depends on the kind: 37 bytes for 8-bit grey, 148 for RGBA and 296 for RGBA with 16 bits.
  const size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<uint8_t> image(rowBytes * kHeight);
  uint32_t noise = 1;
  for (size_t i = 0; i < image.size(); ++i) {
    // Wraps around at 32 bits, which is well defined for unsigned numbers. The start is fixed, so
    // each run gets the same image.
    noise = noise * 1103515245 + 12345;
    image[i] = static_cast<uint8_t>(noise >> 24);
  }
  std::vector<png_bytep> rows;
  for (int y = 0; y < kHeight; ++y) rows.push_back(&image[y * rowBytes]);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

std::vector<uint8_t> ReadWithLibpng(const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // An empty result cannot equal the pixels of an image, so a failure here shows up in the
  // comparison.
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
  // Asks for four channels whatever the file holds, so an RGB file compares with an opaque alpha
  // added.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

TEST(PngFileTest, EveryFilterReadsAsLibpngReadsIt) {
  for (const int colorType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA}) {
    for (const int filter :
         {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
      // With PNG_ALL_FILTERS libpng chooses a filter for each row, so one file can mix them.
      const std::string file = Write({"", colorType, filter});
      const std::optional<Pixels> pixels = ReadPlainPng(file);
      ASSERT_TRUE(pixels) << colorType << " " << filter;
      EXPECT_EQ(pixels->width, kWidth);
      EXPECT_EQ(pixels->height, kHeight);
      EXPECT_EQ(pixels->bytes, ReadWithLibpng(file)) << colorType << " " << filter;
    }
  }
}

// Other kinds are decoded by libpng instead, and a damaged file by neither.
TEST(PngFileTest, OtherKindsAreLeftToLibpngAndDamagedFilesAreRefused) {
  const Kind others[] = {{"grey", PNG_COLOR_TYPE_GRAY},
                         {"16 bits", PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, 16},
                         {"interlaced", PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, 8, PNG_INTERLACE_ADAM7},
                         {"with a gamma", PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, 8, PNG_INTERLACE_NONE, true}};
  for (const Kind& kind : others) {
    const std::string file = Write(kind);
    EXPECT_FALSE(ReadPlainPng(file)) << kind.name;
    EXPECT_TRUE(Texture::Decode(file)) << kind.name;
  }

  const std::string whole = Write({"", PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH});
  std::string flipped = whole;
  flipped[flipped.size() / 2] ^= 1;
  // The cut takes the closing chunk of 12 bytes and 8 bytes before it. The flipped bit lies amid
  // the compressed noise and leaves the length as it was.
  for (const std::string& damaged : {whole.substr(0, whole.size() - 20), flipped}) {
    EXPECT_FALSE(ReadPlainPng(damaged));
    EXPECT_FALSE(Texture::Decode(damaged));
  }
}

}  // namespace
}  // namespace fk
