// Ogg Vorbis encoding. The file decodes to exactly as many frames as went in, so loops keep their length.
#pragma once

#include <string>

#include "tools/pack/sound/samples.h"

namespace fk::pack {

std::string EncodeVorbis(const Samples& samples);

}  // namespace fk::pack
