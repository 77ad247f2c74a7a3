#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/render/frame_builder.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fk {

// The window and the graphics driver.
class Device {
 public:
  // Without a visible window it draws off screen. Throws when there is no display or no driver.
  Device(const char* title, bool isVisible);
  ~Device();

  void Draw(std::span<const RenderPass* const> passes);
  void Present();
  void SetVerticalSync(bool enabled);
  bool IsMinimized() const;
  // Draws the passes at the screen's own size, whatever the window's.
  Pixels Capture(std::span<const RenderPass* const> passes);
  static void SavePng(const Pixels& pixels, const std::filesystem::path& file);

 private:
  void DrawPasses(std::span<const RenderPass* const> passes, SDL_Texture* screen);
  void DrawCanvas(const Canvas& canvas);
  SDL_Texture* Upload(Texture& texture, Texture::Variant variant);
  std::shared_ptr<SDL_Texture> CreateTexture(int width, int height, bool isTarget);

  std::shared_ptr<SDL_Window> m_window;
  std::shared_ptr<SDL_Renderer> m_renderer;
};

}  // namespace fk
