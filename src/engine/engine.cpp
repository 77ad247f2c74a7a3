#include "engine/engine.h"

#include <thread>
#include <tuple>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"
#include "engine/render/device.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace fk {
namespace {

using namespace std::chrono_literals;

// How long a virtual clock waits for the sockets before the caller may look at the time that it has waited.
constexpr auto kLongestHold = 2ms;
constexpr auto kMinimizedPause = 50ms;
// For a frame rate that vertical sync alone keeps.
constexpr int kStillFrameRate = 60;

}  // namespace

Engine::Engine() : Engine(Options()) {}

Engine::Engine(const Options& options) : m_options(options) {
  if (options.hasWindow) m_device = std::make_unique<Device>(options.title, true);
  if (options.virtualClock) Global<Clock>().MakeVirtual(*options.virtualClock);
  Global<Application>().isHeadless = !options.hasWindow;
  Global<World>();
}

Engine::~Engine() {
  Global<World>().DestroyAll();
  Global<RoutineScheduler>().StopAll();
  ResetGlobals();
}

void Engine::RunFrame() {
  if (m_options.hasWindow) {
    if (!PumpWindowEvents()) Global<Application>().Quit();
    if (m_isMinimized != m_device->IsMinimized()) SetPaused(m_isMinimized = !m_isMinimized);
    if (m_isMinimized) return std::this_thread::sleep_for(kMinimizedPause);
    Application& application = Global<Application>();
    std::tie(application.screenWidth, application.screenHeight) = m_device->PixelSize();
  }

  // On a virtual clock, a frame begins only once every answer that is owed by its time has come in, so that the same
  // frames see the same answers however fast the server and the machine are. Until then nothing of the game runs.
  Clock& clock = Global<Clock>();
  if (!clock.AwaitNextFrame(kLongestHold)) return;
  World& world = Global<World>();
  RoutineScheduler& routines = Global<RoutineScheduler>();
  clock.BeginFrame();
  world.LoadPendingScene();
  Global<Input>().BeginFrame();
  Log::Guarded("poll", world.onPoll);
  world.RunStart();
  world.RunUpdate();
  routines.RunFrame();
  Tween::UpdateAll();
  Log::Guarded("animation", world.onAnimate);
  // What was enabled during the frame starts before it is first drawn.
  world.RunStart();
  world.RunLateUpdate();
  if (m_options.hasWindow) Present();
  routines.RunEndOfFrame();
  world.FreeDestroyed();
}

void Engine::RunUntilQuit() {
  while (!Global<Application>().isQuitting) RunFrame();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(m_isPaused, paused) != paused) Global<World>().NotifyPause(paused);
}

std::span<const RenderPass* const> Engine::BuildFrame() { return m_builder.Build(*Global<World>().Root()); }

// The frame rate is kept by sleeping too, since a driver may ignore vertical sync or a display be faster. A still
// frame is not drawn again, and so does not wait for vertical sync: it waits as long as a synced frame would.
void Engine::Present() {
  const Application& application = Global<Application>();
  const bool verticalSync = application.verticalSyncCount > 0;
  if (std::exchange(m_verticalSync, verticalSync) != verticalSync) m_device->SetVerticalSync(verticalSync);
  const bool isDrawn = m_device->Show(BuildFrame());
  const int frameRate = application.targetFrameRate > 0 || isDrawn ? application.targetFrameRate : kStillFrameRate;
  if (frameRate <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  m_nextPresent = std::max(now, m_nextPresent + std::chrono::nanoseconds(1s) / frameRate);
  std::this_thread::sleep_until(m_nextPresent);
}

Pixels Engine::Capture() { return StartCapture().Read(); }

DrawnScreen Engine::StartCapture() {
  if (!m_device) m_device = std::make_unique<Device>(m_options.title, false);
  return m_device->Capture(BuildFrame());
}

void Engine::SaveScreenshot(const std::filesystem::path& file) { Device::SavePng(Capture(), file); }

}  // namespace fk
