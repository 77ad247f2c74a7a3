// The room in which all sounds play.
#pragma once

#include "tools/pack/sound/samples.h"

namespace fk::pack {

// Only the reflections, without the sound itself. They outlast it.
Samples Reverberate(const Samples& dry);

}  // namespace fk::pack
