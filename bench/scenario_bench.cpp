// Scenarios played headless against a local server, on the virtual clock, as fieldkin-drive plays them.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/game_process.h"
#include "tools/drive/peer.h"
#include "tools/drive/scenario.h"

namespace fk::bench {
namespace {

constexpr double kBytesPerMegabyte = 1 << 20;
constexpr long kBytesPerKilobyte = 1024;

const std::filesystem::path kSourceDir = FIELDKIN_SOURCE_DIR;

// The high-water mark of the resident memory of the one process that this thread has started.
long ChildPeakBytes() {
  const std::string children = ReadProcFile("/proc/thread-self/children");
  if (children.empty() || children.find(' ') != children.size() - 1) throw std::runtime_error("not one child process");
  const std::string status = ReadProcFile("/proc/" + children.substr(0, children.size() - 1) + "/status");
  const size_t line = status.find("VmHWM:");
  if (line == std::string::npos) throw std::runtime_error("no peak memory for the child process");
  return std::stol(status.substr(line + std::string_view("VmHWM:").size())) * kBytesPerKilobyte;
}

// False, with the benchmark failed, when a step did not hold.
bool Play(drive::Playground& playground, const std::filesystem::path& scenario, benchmark::State& state) {
  try {
    drive::PlayFile(playground, kSourceDir / scenario);
    return true;
  } catch (const drive::Failure& failure) {
    state.SkipWithError(failure.what());
    return false;
  }
}

// Game seconds played per second of the wall clock.
void TutorialScenario(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const TempFolder out;
    drive::Playground playground({.outDir = out.Path()});
    const double gameStart = playground.WallTime();
    const auto wallStart = std::chrono::steady_clock::now();
    if (!Play(playground, "tests/scenarios/tutorial.scenario", state)) return;
    playground.StopClient();
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    gameSeconds = playground.WallTime() - gameStart;
    state.SetIterationTime(wallSeconds);
  }
  state.counters["game_seconds"] = gameSeconds;
  state.counters["game_per_wall"] = gameSeconds / wallSeconds;
}
BENCHMARK(TutorialScenario)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The peak resident memory of a client that goes through home, a field, the monster box and the gacha. It plays as
// the other player, in a process of its own without the server, and headless: nothing loads a graphics driver.
void TourMemory(benchmark::State& state) {
  long peakBytes = 0;
  for (auto _ : state) {
    const TempFolder out;
    drive::Playground playground({.outDir = out.Path()});
    if (!Play(playground, "bench/tour.scenario", state)) return;
    // The client's process is the only one that this one has started, and it has not yet ended.
    peakBytes = ChildPeakBytes();
    playground.peer->Dismiss();
  }
  state.counters["peak_MB"] = static_cast<double>(peakBytes) / kBytesPerMegabyte;
}
BENCHMARK(TourMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fk::bench
