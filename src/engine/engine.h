#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "engine/render/device.h"
#include "engine/render/frame_builder.h"

namespace fk {

// What the game may ask of the frame loop. Reached as Global<Application>().
struct Application {
  void Quit() { isQuitting = true; }

  int targetFrameRate = 60;
  int verticalSyncCount = 1;
  bool isQuitting = false;
  // Nobody is watching: nothing may be shown, played aloud or opened outside the process.
  bool isHeadless = true;
  // The window's size in pixels, as of this frame; without a window, the screen's own size.
  int screenWidth = static_cast<int>(kScreenSize.x);
  int screenHeight = static_cast<int>(kScreenSize.y);
};

// The frame loop. There is one at a time; its end destroys the scene tree and then every Global.
class Engine {
 public:
  struct Options {
    // Without a window nothing is drawn, screenshots aside.
    bool hasWindow = false;
    const char* title = "";
    std::optional<Clock::Virtual> virtualClock = Clock::Virtual();
  };

  Engine();
  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  ~Engine();

  void RunFrame();
  void RunUntilQuit();
  void SetPaused(bool paused);

  // The triangles of the scene as it stands.
  std::span<const RenderPass* const> BuildFrame();
  // What the screen shows, at its own size whatever the window's.
  Pixels Capture();
  // The same, read back only when asked for: meanwhile the graphics driver may go on drawing it and the game on
  // running. To be read while this engine lasts.
  DrawnScreen StartCapture();
  void SaveScreenshot(const std::filesystem::path& file);

 private:
  void Present();

  Options m_options;
  std::unique_ptr<Device> m_device;
  FrameBuilder m_builder;
  bool m_isPaused = false;
  bool m_isMinimized = false;
  std::optional<bool> m_verticalSync;
  std::chrono::steady_clock::time_point m_nextPresent;
};

}  // namespace fk
