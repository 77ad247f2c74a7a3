#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/frame_builder.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace fk {

// A screenshot that the graphics driver may still be drawing, while the game goes on.
class DrawnScreen {
 public:
  // Waits until it is drawn. Only while the device that drew it lasts.
  Pixels Read() const;

 private:
  friend class Device;
  std::shared_ptr<SDL_Renderer> m_renderer;
  std::shared_ptr<SDL_Texture> m_target;
};

// The window and the graphics driver.
class Device {
 public:
  // Without a visible window it draws off screen. Throws when there is no display or no driver.
  Device(const char* title, bool isVisible);
  Device(const Device&) = delete;
  ~Device();

  // Draws the passes into the window and shows them, unless it shows just that already: then it returns false, and
  // nothing waits for vertical sync.
  bool Show(std::span<const RenderPass* const> passes);
  void SetVerticalSync(bool enabled);
  bool IsMinimized() const;
  // Of what the window shows, in pixels.
  std::pair<int, int> PixelSize() const;
  // Draws the passes at the screen's own size, whatever the window's, to be read back when they are wanted.
  DrawnScreen Capture(std::span<const RenderPass* const> passes);
  static void SavePng(const Pixels& pixels, const std::filesystem::path& file);

 private:
  void DrawPasses(std::span<const RenderPass* const> passes, SDL_Texture* screen);
  void DrawCanvas(const Canvas& canvas);
  SDL_Texture* Upload(Texture& texture, Texture::Variant variant);
  std::shared_ptr<SDL_Texture> UploadWhole(Texture& texture, Texture::Variant variant);
  static void Clear(SDL_Texture* uploaded, int width, int height);
  static void UploadParts(Texture& texture, Texture::Variant variant, SDL_Texture* uploaded);
  std::shared_ptr<SDL_Texture> CreateTexture(int width, int height, bool isTarget);
  static int WatchEvent(void* device, SDL_Event* event);
  bool IsShown(std::span<const RenderPass* const> passes) const;
  void Remember(std::span<const RenderPass* const> passes);

  // What the window shows, in the passes' own terms.
  struct ShownPass {
    Texture* target;
    std::vector<Canvas::Batch> batches;
    std::vector<Canvas::Vertex> vertices;
    std::vector<int> indices;
  };

  std::shared_ptr<SDL_Window> m_window;
  std::shared_ptr<SDL_Renderer> m_renderer;
  // OpenGL's glFlush, when the renderer has it.
  void (*m_flush)() = nullptr;
  std::vector<ShownPass> m_shown;
  // Set when the window was uncovered, resized or lost what it showed.
  std::atomic<bool> m_isStale = true;
};

}  // namespace fk
