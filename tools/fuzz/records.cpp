/*
 * Aborts when a case fails, which libFuzzer reports as a crash.
 */
#include <cstdlib>

#include "tests/net/records/fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!fk::RunFuzzCase({data, size})) std::abort();
  return 0;
}
