/*
 * Checks and decodes PNG files held in memory. The file is first split into chunks, which are
 * views into the caller's bytes and copy nothing; checking a file ends there. Reading goes on to
 * accept only a plain header, join and inflate the image data, undo the row filters in place, and
 * lay the pixels out as four bytes each. A failure at any of these steps gives an empty result
 * instead of a partial picture.
 */
#include "engine/render/png_file.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ranges>
#include <vector>

namespace fk {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk's length, type and checksum.
constexpr size_t kFraming = 12;
constexpr size_t kHeaderLength = 13;
constexpr uint8_t kRgb = 2, kRgba = 6;
constexpr uint32_t kLargestSide = Texture::kLargestSide;

struct Chunk {
  std::string_view type, data;
};

// The caller makes sure that four bytes are there. The cast keeps bytes above 127 from being
// extended as negative numbers.
uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// From the header to the end, each with its checksum checked; nothing when the file is cut short or damaged.
std::optional<std::vector<Chunk>> SplitChunks(std::string_view file) {
  if (!file.starts_with(kSignature)) return std::nullopt;
  std::vector<Chunk> chunks;
  for (size_t at = kSignature.size(); file.size() - at >= kFraming;) {
    const uint32_t length = ReadBigEndian(file, at);
    // The length is compared with what remains, so a huge one cannot overflow a sum. In a file of
    // 100 bytes, the chunk at 8 can hold at most 100 - 8 - 12 = 80.
    if (length > file.size() - at - kFraming) return std::nullopt;
    // The checksum covers the type and the data, but not the length.
    const std::string_view typed = file.substr(at + 4, 4 + size_t{length});
    if (libdeflate_crc32(0, typed.data(), typed.size()) != ReadBigEndian(file, at + 8 + length)) return std::nullopt;
    chunks.push_back({typed.substr(0, 4), typed.substr(4)});
    // Fails both when the first chunk is not the header and when a later one is, so a returned
    // list always begins with its only header.
    if ((chunks.size() == 1) != (chunks.back().type == "IHDR")) return std::nullopt;
    // Bytes after the end chunk are ignored.
    if (chunks.back().type == "IEND") return chunks;
    at += kFraming + length;
  }
  return std::nullopt;
}

// Those that leave the pixels as they are stored.
bool IsHarmless(std::string_view type) {
  for (const std::string_view harmless : {"sRGB", "pHYs", "bKGD", "tIME", "tEXt", "zTXt", "iTXt"}) {
    if (type == harmless) return true;
  }
  return false;
}

// Picks the neighbour nearest to left + up - upLeft, with ties going to left, then up. For 10, 20
// and 12 the guess is 18, and up wins at a distance of 2. The guess can leave the range of a byte,
// hence the ints.
uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  return static_cast<uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

// In place, row by row, each led by its filter's number. False for a filter that does not exist.
bool Unfilter(std::vector<uint8_t>& rows, size_t rowBytes, size_t pixelBytes) {
  // Stands in for the row above the first one.
  const std::vector<uint8_t> zeros(rowBytes);
  const uint8_t* up = zeros.data();
  for (size_t start = 0; start < rows.size(); start += rowBytes + 1) {
    uint8_t* row = &rows[start + 1];
    switch (rows[start]) {
      case 0: break;
      case 1:
        // The first pixel has no left neighbour and stays as it is.
        for (size_t i = pixelBytes; i < rowBytes; ++i) row[i] += row[i - pixelBytes];
        break;
      case 2:
        for (size_t i = 0; i < rowBytes; ++i) row[i] += up[i];
        break;
      case 3:
        // The sum is an int, so 200 and 100 average to 150 without wrapping first.
        for (size_t i = 0; i < rowBytes; ++i) row[i] += ((i < pixelBytes ? 0 : row[i - pixelBytes]) + up[i]) / 2;
        break;
      case 4:
        for (size_t i = 0; i < rowBytes; ++i) {
          // For the first pixel left and upLeft count as 0, and the predictor then always comes
          // out as up.
          row[i] += i < pixelBytes ? up[i] : Paeth(row[i - pixelBytes], up[i], up[i - pixelBytes]);
        }
        break;
      default: return false;
    }
    // The next row builds on this one's restored bytes, so rows must go from top to bottom.
    up = row;
  }
  return true;
}

}  // namespace

bool IsWholePng(std::string_view file) { return SplitChunks(file).has_value(); }

std::optional<Pixels> ReadPlainPng(std::string_view file) {
  const std::optional<std::vector<Chunk>> chunks = SplitChunks(file);
  if (!chunks || chunks->front().data.size() != kHeaderLength) return std::nullopt;
  const std::string_view header = chunks->front().data;
  const uint32_t width = ReadBigEndian(header, 0), height = ReadBigEndian(header, 4);
  const auto colorType = static_cast<uint8_t>(header[9]);
  const bool isPlain = header.substr(10) == std::string_view("\0\0\0", 3) && header[8] == 8;
  // Taking 1 off an unsigned 0 wraps to the largest value, so this one comparison turns away both
  // empty and oversized sides.
  if (!isPlain || (colorType != kRgb && colorType != kRgba) || width - 1 >= kLargestSide ||
      height - 1 >= kLargestSide) {
    return std::nullopt;
  }
  std::string compressed;
  for (const Chunk& chunk : *chunks | std::views::drop(1)) {
    if (chunk.type == "IDAT") {
      // The image is a single compressed stream that may be cut anywhere between chunks, so the
      // pieces are joined before inflating.
      compressed += chunk.data;
    } else if (chunk.type != "IEND" && !IsHarmless(chunk.type)) {
      // Other chunks, such as a palette, transparency or gamma, could change what the stored
      // values mean.
      return std::nullopt;
    }
  }

  const size_t pixelBytes = colorType == kRgba ? 4 : 3, rowBytes = pixelBytes * width;
  std::vector<uint8_t> rows(height * (rowBytes + 1));
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  // With no place to report a size, libdeflate succeeds only if the output fills the buffer
  // exactly, so too little image data fails as well.
  if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.data(),
                                              rows.size(), nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }
  if (!Unfilter(rows, rowBytes, pixelBytes)) return std::nullopt;

  // The rows close up over their filters' numbers, and each pixel gains its alpha if it has none.
  Pixels pixels{static_cast<int>(width), static_cast<int>(height)};
  if (pixelBytes == 4) {
    // Row y moves down by y + 1 bytes: with 8 byte rows, row 1 goes from 10 to 8. Going from the
    // top, no row overwrites one still to be moved, but a row may overlap itself, hence memmove.
    for (size_t y = 0; y < height; ++y) std::memmove(&rows[y * rowBytes], &rows[y * (rowBytes + 1) + 1], rowBytes);
    rows.resize(height * rowBytes);
    pixels.bytes = std::move(rows);
    return pixels;
  }
  // Three bytes grow to four here, so this needs a second buffer.
  pixels.bytes.resize(size_t{4} * width * height);
  uint8_t* to = pixels.bytes.data();
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* from = &rows[y * (rowBytes + 1) + 1];
    for (size_t x = 0; x < width; ++x, from += 3, to += 4) {
      std::memcpy(to, from, 3);
      to[3] = UINT8_MAX;
    }
  }
  return pixels;
}

}  // namespace fk
