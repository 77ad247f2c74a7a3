/*
 * Keeps a stack of release functions and runs it down.
 */
#include "engine/core/global.h"

#include <vector>

namespace fk {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void detail::AtGlobalReset(void (*release)()) { Releases().push_back(release); }

void ResetGlobals() {
  while (!Releases().empty()) {
    const auto release = Releases().back();
    // Taken off first, as a release may itself push another.
    Releases().pop_back();
    release();
  }
}

}  // namespace fk
