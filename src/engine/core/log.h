#pragma once

#include <string_view>

#include "engine/core/event.h"

// The engine's log. Warnings and worse always go to standard error, the rest only when verbose.
namespace fk::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }
// Inside a catch block: reports the exception as having escaped from `where`.
void Escaped(std::string_view where);

void SetVerbose(bool verbose);
Event<Level, std::string_view>& OnLine();

// Runs the function; an exception is logged instead of ending the frame.
template <class F>
void Guarded(std::string_view where, F&& function) {
  try {
    function();
  } catch (...) {
    Escaped(where);
  }
}

}  // namespace fk::Log
