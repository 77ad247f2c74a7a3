// fieldkin-server: the local stand-in for the game's servers. It runs until it is interrupted or terminated.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/local_server.h"

namespace {

// The lock is held until the process ends. ./run tells by it whether a server is up.
void ClaimFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const int lock = open((folder / "server.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock < 0) throw std::runtime_error("Cannot write to " + folder.string());
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("Another server is using " + folder.string());
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option set-up can throw outside the try
int main(int argc, char** argv) {
  fk::server::ServerOptions options;
  CLI::App app("The local stand-in for Fieldkin's servers. It listens on loopback only.");
  app.add_option("--data-dir", options.dataDir, "Where accounts are kept, and client.toml is written")->required();
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that they reach only the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    ClaimFolder(options.dataDir);
    const fk::server::LocalServer server(options);
    fmt::print("Listening on {}. Client settings: {}\n", server.Host(), server.ClientSettingsFile().string());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    fmt::print(stderr, "fieldkin-server: {}\n", error.what());
    return 1;
  }
}
