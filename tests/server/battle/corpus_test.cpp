/*
 * Replays each file of the corpus folder through one BattleFuzzCase, which undoes its changes
 * after a run, and fails on an input that throws.
 */
#include <fstream>

#include "tests/server/battle/fuzz_case.h"

namespace fk::server {
namespace {

TEST(BattleFuzzCorpus, EveryInputIsHandled) {
  BattleFuzzCase fuzzCase;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FIELDKIN_SOURCE_DIR "/tests/server/battle/corpus")) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string stream(std::istreambuf_iterator<char>(file), {});
    EXPECT_NO_THROW(fuzzCase.Run(stream)) << entry.path();
    ++inputs;
  }
  // An empty folder would otherwise pass.
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace fk::server
