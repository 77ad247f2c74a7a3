/*
 * Mixes a score into one Ogg Vorbis entry. The shared instruments, if present, are parsed first
 * into the same Score as the source.
 */
#include "tools/pack/sound/mixer.h"
#include "tools/pack/sound/vorbis.h"
#include "tools/pack/step.h"

namespace fk::pack {

Entries BuildSound(const Source& source, const Cache&) {
  Score score;
  if (const fs::path shared = source.content / kInstrumentsFile; fs::exists(shared)) {
    ParseScore(ReadFile(shared), shared, score);
  }
  ParseScore(ReadFile(source.path), source.path, score);
  return {{source.asset + ".ogg", EncodeVorbis(Mix(score))}};
}

}  // namespace fk::pack
