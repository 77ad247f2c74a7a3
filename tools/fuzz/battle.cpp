/*
 * Feeds each fuzzer input to one battle case kept between calls.
 */
#include "tests/server/battle/fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fk::server::BattleFuzzCase fuzzCase;
  fuzzCase.Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
