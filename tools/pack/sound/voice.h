// The synthesiser: one note of one instrument.
#pragma once

#include "tools/pack/sound/samples.h"
#include "tools/pack/sound/score.h"

namespace fk::pack {

// Adds the note to what is there, lengthening it as needed.
void PlayNote(const Instrument& instrument, const Note& note, Samples& samples);

}  // namespace fk::pack
