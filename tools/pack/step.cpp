/*
 * Finds the step for a path by comparing its extension, case included, with a fixed table, and
 * returns a pointer into that table, valid for the whole run.
 */
#include "tools/pack/step.h"

#include "tools/pack/sound/score.h"

namespace fk::pack {
namespace {

constexpr Step kSteps[] = {
    {.ending = ".svg", .version = 1, .build = BuildTexture},
    {.ending = ".atlas", .version = 1, .build = BuildAtlas},
    {.ending = ".score", .version = 1, .build = BuildSound, .shared = kInstrumentsFile},
};

}  // namespace

const Step* FindStep(const fs::path& path) {
  for (const Step& step : kSteps) {
    if (path.extension() == step.ending) return &step;
  }
  return nullptr;
}

}  // namespace fk::pack
