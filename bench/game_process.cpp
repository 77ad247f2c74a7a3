/*
 * Runs the game as a child process: it spawns the program with its stderr appended to a log file,
 * follows that file for awaited lines, reads the processor time from /proc and ends the child with
 * a signal. WaitForLine looks at the log and at the child's state in turn, so an early end is
 * noticed without waiting for the deadline. m_process goes back to 0 once the child has been
 * reaped, which tells the destructor whether there is still something to stop.
 */
#include "bench/game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fk::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr auto kLogPollInterval = 1ms;
constexpr auto kQuitPatience = 10s;
constexpr long kBytesPerKilobyte = 1024;
constexpr size_t kReadSize = 4096;

std::filesystem::path ProgramBesideThisOne(const char* name) {
  // The link leads to the running executable itself, so the result does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& settings, const std::filesystem::path& dataDir,
                         std::vector<std::string> options) {
  std::vector<std::string> words = {
      ProgramBesideThisOne("fieldkin"), "--settings", settings, "--data-dir", dataDir, "--log"};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> arguments;
  // The pointers lead into the strings of words, which must therefore stay unchanged until the
  // spawn; the null after them ends the list.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::filesystem::path log = m_folder.Path() / "game.log";
  // Created before the spawn, because the child opens the log without O_CREAT. O_CLOEXEC keeps
  // this reading end out of the child.
  m_log = open(log.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (m_log < 0) throw std::runtime_error("Cannot write " + log.string());
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_APPEND, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  m_started = Clock::now();
  const int error = posix_spawn(&m_process, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    // No destructor runs for an object whose constructor throws, so the descriptor is closed here.
    close(m_log);
    throw std::runtime_error("Cannot start " + words[0]);
  }
}

GameProcess::~GameProcess() {
  if (m_process != 0) Stop();
  close(m_log);
}

GameProcess::Clock::time_point GameProcess::WaitForLine(std::string_view text) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (true) {
    char buffer[kReadSize];
    for (ssize_t count; (count = read(m_log, buffer, sizeof buffer)) > 0;) m_unread.append(buffer, count);
    // A line counts only once its end has been written.
    for (size_t end; (end = m_unread.find('\n')) != std::string::npos;) {
      const bool isFound = std::string_view(m_unread).substr(0, end).find(text) != std::string_view::npos;
      // Only the lines up to the match are taken out, so a later call goes on with the line after
      // it.
      m_unread.erase(0, end + 1);
      if (isFound) return Clock::now();
    }
    // 0 means that the child still runs. Otherwise it has been reaped here, and clearing m_process
    // keeps the destructor from signalling a stale process id.
    if (waitpid(m_process, nullptr, WNOHANG) != 0) {
      m_process = 0;
      throw std::runtime_error("fieldkin ended before it logged \"" + std::string(text) + "\"");
    }
    if (Clock::now() > deadline) throw std::runtime_error("fieldkin did not log \"" + std::string(text) + "\"");
    std::this_thread::sleep_for(kLogPollInterval);
  }
}

double GameProcess::CpuSeconds() const {
  const std::string stat = ReadProcFile("/proc/" + std::to_string(m_process) + "/stat");
  // The name in parentheses may hold blanks; the state follows it, and user and system time are fields 14 and 15.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string skipped;
  // The first word after the parenthesis is field 3, so eleven words are skipped to reach field
  // 14.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  // Both times are in clock ticks: at 100 ticks a second, 250 of them are 2.5 seconds.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long GameProcess::Stop() {
  // Needs a child that has not been reaped: with an id of 0, kill would signal this program's own
  // process group.
  kill(m_process, SIGTERM);
  rusage usage{};
  int status = 0;
  const Clock::time_point deadline = Clock::now() + kQuitPatience;
  // wait4 reaps the child and also gives its resource usage. Past the deadline the child is
  // killed, and the loop goes on until it has been reaped.
  while (wait4(m_process, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() > deadline) kill(m_process, SIGKILL);
    std::this_thread::sleep_for(kLogPollInterval);
  }
  m_process = 0;
  // Linux gives ru_maxrss in kilobytes.
  return usage.ru_maxrss * kBytesPerKilobyte;
}

std::string ReadProcFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  return bytes.str();
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

}  // namespace fk::bench
