#include "engine/render/device.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace fk {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x), kHeight = static_cast<int>(kScreenSize.y);
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void StartVideo(bool isVisible) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!isVisible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (isVisible && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
  }
}

float WindowZoom() {
  SDL_Rect desktop;
  return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(1.f, kShareOfDesktop * desktop.h / kHeight) : 1;
}

}  // namespace

Device::Device(const char* title, bool isVisible) {
  StartVideo(isVisible);
  const float zoom = isVisible ? WindowZoom() : 1;
  m_window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(kWidth * zoom),
                                  ToInt(kHeight * zoom), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 [](SDL_Window* window) {
                   if (window) SDL_DestroyWindow(window);
                   SDL_QuitSubSystem(SDL_INIT_VIDEO);
                 });
  if (!m_window) Fail("Cannot open a window");
  SDL_SetWindowMinimumSize(m_window.get(), kWidth / 4, kHeight / 4);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) Fail("Cannot draw with OpenGL");
  m_renderer.reset(renderer, [window = m_window](SDL_Renderer* released) { SDL_DestroyRenderer(released); });
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending());
}

Device::~Device() = default;

void Device::SetVerticalSync(bool enabled) { SDL_RenderSetVSync(m_renderer.get(), enabled); }
bool Device::IsMinimized() const { return SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED; }
void Device::Present() { SDL_RenderPresent(m_renderer.get()); }
void Device::Draw(std::span<const RenderPass* const> passes) { DrawPasses(passes, nullptr); }

std::shared_ptr<SDL_Texture> Device::CreateTexture(int width, int height, bool isTarget) {
  SDL_Texture* texture =
      SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                        isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, PremultipliedBlending());
  return {texture, [renderer = m_renderer](SDL_Texture* released) { SDL_DestroyTexture(released); }};
}

SDL_Texture* Device::Upload(Texture& texture, Texture::Variant variant) {
  if (texture.m_isTarget) variant = Texture::Variant::Normal;
  texture.WritePending();
  std::shared_ptr<SDL_Texture>& uploaded = texture.m_uploaded[static_cast<int>(variant)];
  if (!uploaded && !texture.m_isBroken) {
    const Pixels pixels = texture.VariantPixels(variant);
    if (pixels.width > 0) uploaded = CreateTexture(pixels.width, pixels.height, texture.m_isTarget);
    texture.m_isBroken = !uploaded;
    if (!uploaded) Log::Error("Cannot draw the picture " + texture.m_name);
    if (uploaded && !texture.m_isTarget)
      SDL_UpdateTexture(uploaded.get(), nullptr, pixels.bytes.data(), 4 * pixels.width);
    texture.m_changedRows[static_cast<int>(variant)] = {};
  }
  // Written since: a glyph or a picture added to a shared page.
  Texture::ChangedRows& changed = texture.m_changedRows[static_cast<int>(variant)];
  if (uploaded && changed.end > 0) {
    const int pitch = 4 * texture.m_width;
    const SDL_Rect rows{0, changed.first, texture.m_width, changed.end - changed.first};
    if (variant == Texture::Variant::Normal) {
      SDL_UpdateTexture(uploaded.get(), &rows, texture.m_pixels.bytes.data() + std::ptrdiff_t{changed.first} * pitch,
                        pitch);
    } else {
      SDL_UpdateTexture(uploaded.get(), &rows, texture.VariantPixels(variant, changed.first, changed.end).bytes.data(),
                        pitch);
    }
    changed = {};
  }
  return uploaded.get();
}

void Device::DrawPasses(std::span<const RenderPass* const> passes, SDL_Texture* screen) {
  SDL_Renderer* renderer = m_renderer.get();
  for (const RenderPass* pass : passes) {
    SDL_Texture* target = pass->target ? Upload(*pass->target, Texture::Variant::Normal) : screen;
    if (pass->target && !target) continue;
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, pass->target ? 0 : 255);
    SDL_RenderClear(renderer);
    DrawCanvas(pass->canvas);
  }
}

void Device::DrawCanvas(const Canvas& canvas) {
  for (const Canvas::Batch& batch : canvas.Batches()) {
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture, batch.variant) : nullptr;
    if (batch.texture && !texture) continue;
    // In pixels y grows downwards, so `bottom` is the upper edge.
    const int left = static_cast<int>(std::lround(batch.clip.left)),
              top = static_cast<int>(std::lround(batch.clip.bottom));
    const SDL_Rect clip{left, top, static_cast<int>(std::lround(batch.clip.right)) - left,
                        static_cast<int>(std::lround(batch.clip.top)) - top};
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    const Canvas::Vertex* first = canvas.Vertices() + batch.firstVertex;
    constexpr int kStride = sizeof(Canvas::Vertex);
    SDL_RenderGeometryRaw(m_renderer.get(), texture, &first->x, kStride, reinterpret_cast<const SDL_Color*>(&first->r),
                          kStride, &first->u, kStride, batch.vertexCount, canvas.Indices() + batch.firstIndex,
                          batch.indexCount, sizeof(int));
  }
}

Pixels Device::Capture(std::span<const RenderPass* const> passes) {
  const std::shared_ptr<SDL_Texture> screen = CreateTexture(kWidth, kHeight, true);
  if (!screen) Fail("Cannot draw a screenshot");
  DrawPasses(passes, screen.get());
  Pixels pixels{kWidth, kHeight, std::vector<uint8_t>(std::size_t{4} * kWidth * kHeight)};
  SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(), 4 * kWidth);
  SDL_SetRenderTarget(m_renderer.get(), nullptr);
  return pixels;
}

void Device::SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.bytes.data()), pixels.width, pixels.height, 32,
                                         4 * pixels.width, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("Cannot write " + file.string());
}

}  // namespace fk
