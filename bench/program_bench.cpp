// The real program in a window, against a local server, as `./run` starts it. These need a display: run them under
// xvfb-run, or from a desktop session.
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/game_process.h"
#include "server/local_server.h"

namespace fk::bench {
namespace {

using namespace std::chrono_literals;

constexpr double kBytesPerMegabyte = 1 << 20;
// Long enough for the curtain and the first requests of a screen to be over.
constexpr auto kSettleTime = 3s;
constexpr auto kCpuWatchTime = 5s;

class ServerAndDevice {
 public:
  ServerAndDevice() : m_server({.dataDir = m_folder.Path() / "server"}) {}

  GameProcess Start(std::vector<std::string> options = {}) const {
    return {m_server.ClientSettingsFile(), Device(), std::move(options)};
  }
  std::filesystem::path Device() const { return m_folder.Path() / "device"; }

 private:
  TempFolder m_folder;
  server::LocalServer m_server;
};

// From the start of the process to a title on which a tap leads on: on a new device, which makes an account, or on
// the same device again, which signs in with the one it has.
void TitleTakesTaps(benchmark::State& state) {
  if (!HasDisplay()) return state.SkipWithError("needs a display");
  const bool isAgain = state.range(0) != 0;
  const ServerAndDevice play;
  if (isAgain) play.Start().WaitForLine(kTitleTakesTaps);
  double slowest = 0;
  for (auto _ : state) {
    if (!isAgain) std::filesystem::remove_all(play.Device());
    GameProcess game = play.Start();
    const double seconds = std::chrono::duration<double>(game.WaitForLine(kTitleTakesTaps) - game.Started()).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(TitleTakesTaps)
    ->ArgName("again")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// CPU time of all the program's threads, the graphics driver's among them, per second of a screen that is left alone:
// the developers' top scene, on which nothing moves, and the title, on which everything does.
void ScreenCpu(benchmark::State& state) {
  if (!HasDisplay()) return state.SkipWithError("needs a display");
  const bool isTitle = state.range(0) != 0;
  const ServerAndDevice play;
  double cpuPerSecond = 0;
  long peakBytes = 0;
  for (auto _ : state) {
    GameProcess game =
        play.Start(isTitle ? std::vector<std::string>{} : std::vector<std::string>{"--scene", "DebugTopScene"});
    if (isTitle) game.WaitForLine(kTitleTakesTaps);
    std::this_thread::sleep_for(kSettleTime);
    const double cpuBefore = game.CpuSeconds();
    const auto before = GameProcess::Clock::now();
    std::this_thread::sleep_for(kCpuWatchTime);
    const double wallSeconds = std::chrono::duration<double>(GameProcess::Clock::now() - before).count();
    cpuPerSecond = (game.CpuSeconds() - cpuBefore) / wallSeconds;
    peakBytes = game.Stop();
  }
  state.counters["cpu_per_second"] = cpuPerSecond;
  state.counters["peak_MB"] = static_cast<double>(peakBytes) / kBytesPerMegabyte;
}
BENCHMARK(ScreenCpu)->ArgName("title")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fk::bench
