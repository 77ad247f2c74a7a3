// Plays a score's parts and mixes them into the finished sound.
#pragma once

#include "tools/pack/sound/samples.h"
#include "tools/pack/sound/score.h"

namespace fk::pack {

// The result has the score's loudness and never clips. What rings on past the end of a loop sounds at its start.
Samples Mix(const Score& score);

}  // namespace fk::pack
