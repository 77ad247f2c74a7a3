/*
 * Feeds each stored input to the fuzz case, cut to every length from nothing to the whole, so
 * three bytes make four runs.
 */
#include <fstream>

#include "tests/net/records/fuzz_case.h"

namespace fk {
namespace {

TEST(FuzzCorpus, EveryInputAndEveryPrefixOfItIsHandled) {
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FIELDKIN_SOURCE_DIR "/tests/net/records/corpus")) {
    std::ifstream file(entry.path(), std::ios::binary);
    const Bytes bytes(std::istreambuf_iterator<char>(file), {});
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
      ASSERT_TRUE(RunFuzzCase(Bytes(bytes.begin(), bytes.begin() + size))) << entry.path() << " cut to " << size;
    }
    ++inputs;
  }
  // An empty folder would otherwise pass.
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace fk
