#pragma once

#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace fk {

// Its chunks, from the header to the end, each with its checksum right: a file that is cut short or damaged is found
// without decoding it.
bool IsWholePng(std::string_view file);

// Reads the plainest kind of PNG file, which the packer and the map's tile servers write: 8 bits to a channel of red,
// green, blue and perhaps alpha, not interlaced, with no colour space but sRGB's. It inflates the image in one call to
// libdeflate, and so takes a third of libpng's time for the largest pictures, which are drawn first of all.
// Nothing when the file is of another kind or damaged. The alpha is not multiplied in.
std::optional<Pixels> ReadPlainPng(std::string_view file);

}  // namespace fk
