/*
 * Sends log lines to the engine's log through one global switch and a table of decorations by tag.
 * Every level ends in Write, which drops the line, errors included, until Init(true) has been
 * called.
 */
#include "app/core/logger.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace fk::Logger {
namespace {

struct State {
  struct Decoration {
    std::string prefix, suffix;
  };
  // The transparent std::less<> lets find take a string_view without building a std::string for
  // each line.
  std::map<std::string, Decoration, std::less<>> tags;
  bool isEnabled = false;
};

void Write(Log::Level level, std::string_view tag, std::string_view text) {
  if (IsEnabled()) Log::Write(level, GetOutputText(tag, text));
}

}  // namespace

void Init(bool isEnabled) { Global<State>().isEnabled = isEnabled; }
bool IsEnabled() { return Global<State>().isEnabled; }

void ConfigureTagDisplay(std::string tag, std::string prefix, std::string suffix) {
  // Configuring a tag again replaces its earlier decoration.
  Global<State>().tags[std::move(tag)] = {std::move(prefix), std::move(suffix)};
}

std::string GetOutputText(std::string_view tag, std::string_view text) {
  const auto& tags = Global<State>().tags;
  const auto found = tags.find(tag);
  // The tag itself is not printed: with "[" and "]" set for a tag, "up" becomes "[up]", and under
  // an unknown tag it stays "up".
  return found == tags.end() ? std::string(text) : found->second.prefix + std::string(text) + found->second.suffix;
}

void Debug(std::string_view text) { Debug({}, text); }
void Debug(std::string_view tag, std::string_view text) { Write(Log::Level::Info, tag, text); }
void Warning(std::string_view text) { Warning({}, text); }
void Warning(std::string_view tag, std::string_view text) { Write(Log::Level::Warning, tag, text); }
void Error(std::string_view text) { Error({}, text); }
void Error(std::string_view tag, std::string_view text) { Write(Log::Level::Error, tag, text); }

}  // namespace fk::Logger
