/*
 * Runs one packing from the command line and returns 2 for a wrong argument count, 1 for any error
 * and 0 otherwise.
 */
#include <cstdio>
#include <exception>

#include "tools/pack/packer.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fputs("usage: fieldkin-pack CONTENT_DIR OUTPUT_DIR CACHE_DIR [GENERATED_DIR]\n", stderr);
    return 2;
  }
  try {
    // Without the fourth argument `generated` stays empty, and the packer adds no such folder.
    const fk::pack::Report report = fk::pack::Pack(
        {.content = argv[1], .output = argv[2], .cache = argv[3], .generated = argc == 5 ? argv[4] : ""});
    for (const std::string& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
