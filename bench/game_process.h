#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace fk::bench {

// The real `fieldkin` program beside this one, started as a player starts it, in a window, with its log on.
class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // With the settings that a local server wrote, and the device's data in that folder. Throws when it cannot start.
  GameProcess(const std::filesystem::path& settings, const std::filesystem::path& dataDir,
              std::vector<std::string> options = {});
  GameProcess(const GameProcess&) = delete;
  ~GameProcess();

  // When it was started.
  Clock::time_point Started() const { return m_started; }
  // Reads its log until a line holds the text, and gives the time at which that line was read. Throws when the
  // program ends first, or after a minute.
  Clock::time_point WaitForLine(std::string_view text);
  // User and system time of all its threads so far.
  double CpuSeconds() const;
  // Ends it as closing its window does, and gives its peak resident memory in bytes.
  long Stop();

 private:
  // The log goes to a file, which never makes the program wait for a reader.
  TempFolder m_folder;
  int m_log = -1;
  std::string m_unread;
  pid_t m_process = 0;
  Clock::time_point m_started;
};

// The line that the title writes once a tap on it leads on.
inline constexpr std::string_view kTitleTakesTaps = "The title waits for a tap";

// A file under /proc, which tells no size before it is read. Empty when it cannot be read.
std::string ReadProcFile(const std::filesystem::path& file);

// Whether a window can be opened, for the benchmarks that need one.
bool HasDisplay();

}  // namespace fk::bench
