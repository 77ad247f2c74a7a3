/*
 * Writes lines to standard error and raises them to subscribers; the flag and the event share one
 * Global.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/global.h"

namespace fk::Log {
namespace {

struct State {
  bool verbose = false;
  Event<Level, std::string_view> onLine;
};

}  // namespace

void Write(Level level, std::string_view text) {
  // Indexed by Level, so the order must match the enum's.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  State& state = Global<State>();
  if (state.verbose || level != Level::Info) {
    std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text).c_str(), stderr);
  }
  // Subscribers also get the Info lines that standard error is spared.
  state.onLine(level, text);
}

void Escaped(std::string_view where) {
  try {
    // Rethrows the exception being handled to learn its type; with none, this would end the
    // process.
    throw;
  } catch (const std::exception& error) {
    Write(Level::Exception, fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    Write(Level::Exception, fmt::format("{}: unknown exception", where));
  }
}

void SetVerbose(bool verbose) { Global<State>().verbose = verbose; }
Event<Level, std::string_view>& OnLine() { return Global<State>().onLine; }

}  // namespace fk::Log
