/*
 * Opens the window and draws render passes through SDL's renderer. Show compares the passes with a
 * copy of those it last presented and draws nothing if they match; otherwise DrawPasses uploads
 * the textures that need it and submits each batch, and Remember takes a new copy. Capture draws
 * passes into a texture of its own, whose pixels DrawnScreen fetches later. Window events and
 * captures set m_isStale, which forces the next Show to draw. Textures keep the renderer alive and
 * the renderer keeps the window, so they are released in that order.
 */
#include "engine/render/device.h"

#include <SDL.h>
#include <png.h>

#include "engine/core/log.h"

namespace fk {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x), kHeight = static_cast<int>(kScreenSize.y);
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

// Belongs right after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// The result is source + target * (1 - source alpha), for colour and alpha alike. Premultiplied
// half red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5), and a source with alpha 0 purely adds.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void StartVideo(bool isVisible) {
  // SDL reads these hints when it starts video and makes the window, renderer and textures, so
  // they come first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!isVisible) {
    // Without SDL's handlers, an interrupt ends a hidden run instead of turning into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority also beats the environment variables of the same purpose, so a hidden run
    // does not depend on the user's settings.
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

// The in-use part of each of a canvas's arrays.
std::span<const Canvas::Vertex> UsedVertices(const Canvas& canvas) {
  // The batches lie end to end, so the last one's end is the length in use: a start of 40 and a
  // count of 8 give 48. The arrays themselves may be longer, with leftovers of earlier frames.
  const auto& batches = canvas.Batches();
  return {canvas.Vertices(),
          batches.empty() ? 0 : static_cast<size_t>(batches.back().firstVertex + batches.back().vertexCount)};
}
std::span<const int> UsedIndices(const Canvas& canvas) {
  const auto& batches = canvas.Batches();
  return {canvas.Indices(),
          batches.empty() ? 0 : static_cast<size_t>(batches.back().firstIndex + batches.back().indexCount)};
}

float WindowZoom() {
  SDL_Rect desktop;
  // Only ever shrinks the window: with 1000 usable rows it gets at most about 920. If the
  // desktop's size is unknown, it opens at full size.
  return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(1.f, kShareOfDesktop * desktop.h / kHeight) : 1;
}

}  // namespace

Device::Device(const char* title, bool isVisible) {
  StartVideo(isVisible);
  const float zoom = isVisible ? WindowZoom() : 1;
  // A shared pointer runs its deleter for null too, so the video subsystem is also shut down when
  // no window could be made; hence the check inside.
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
  // The captured window pointer makes sure that the window outlives its renderer.
  m_renderer.reset(renderer, [window = m_window](SDL_Renderer* released) { SDL_DestroyRenderer(released); });
  // Drawing keeps to the game's own coordinates at any window size; SDL scales them and adds bars
  // where the proportions differ.
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending());
  // Mesa's software rasterizer starts drawing what it has been given only when it is flushed or read from.
  m_flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  SDL_AddEventWatch(&Device::WatchEvent, this);
}

// The watch holds this object's address and must not outlive it.
Device::~Device() { SDL_DelEventWatch(&Device::WatchEvent, this); }

int Device::WatchEvent(void* device, SDL_Event* event) {
  const bool isStale = event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET ||
                       event->type == SDL_RENDER_DEVICE_RESET;
  // Only a note is made here, as SDL calls a watch while the event is being queued; the drawing
  // waits for the next Show. SDL ignores the result of a watch.
  if (isStale) static_cast<Device*>(device)->m_isStale = true;
  return 0;
}

void Device::SetVerticalSync(bool enabled) { SDL_RenderSetVSync(m_renderer.get(), enabled); }
bool Device::IsMinimized() const { return SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED; }

std::pair<int, int> Device::PixelSize() const {
  int width = 0, height = 0;
  // A size of zero or a failed query falls back on the game's own size, so callers can divide by
  // the result.
  if (SDL_GetRendererOutputSize(m_renderer.get(), &width, &height) != 0 || width <= 0 || height <= 0)
    return {kWidth, kHeight};
  return {width, height};
}

bool Device::Show(std::span<const RenderPass* const> passes) {
  if (IsShown(passes)) return false;
  // Cleared before drawing, so that an event that arrives meanwhile still makes the next call draw
  // again.
  m_isStale = false;
  DrawPasses(passes, nullptr);
  SDL_RenderPresent(m_renderer.get());
  Remember(passes);
  return true;
}

// The same triangles with the same textures, none of which has changed since it was last drawn.
bool Device::IsShown(std::span<const RenderPass* const> passes) const {
  if (m_isStale || passes.size() != m_shown.size()) return false;
  for (size_t i = 0; i < passes.size(); ++i) {
    const Canvas& canvas = passes[i]->canvas;
    const ShownPass& shown = m_shown[i];
    // Floats and pointers are compared exactly, so the slightest movement counts as a change. The
    // batches come first because their counts settle how long the other two arrays are.
    if (passes[i]->target != shown.target || canvas.Batches() != shown.batches ||
        !std::ranges::equal(UsedVertices(canvas), shown.vertices) ||
        !std::ranges::equal(UsedIndices(canvas), shown.indices)) {
      return false;
    }
    // Equal batches only prove equal texture addresses, so what lies behind each address is
    // checked as well.
    for (const Canvas::Batch& batch : canvas.Batches()) {
      const Texture* texture = batch.texture;
      // The same choice that Upload makes: a render target has just one variant.
      const auto variant = texture && !texture->m_isTarget ? batch.variant : Texture::Variant::Normal;
      if (texture && texture->m_partsUploaded[static_cast<int>(variant)] < texture->m_parts.size()) return false;
      // A texture that has never been drawn may stand where another one was.
      if (texture && !texture->m_isBroken && !texture->m_uploaded[static_cast<int>(variant)]) return false;
    }
  }
  return true;
}

void Device::Remember(std::span<const RenderPass* const> passes) {
  m_shown.resize(passes.size());
  for (size_t i = 0; i < passes.size(); ++i) {
    const Canvas& canvas = passes[i]->canvas;
    ShownPass& shown = m_shown[i];
    shown.target = passes[i]->target;
    shown.batches = canvas.Batches();
    // Copies are kept because the canvases are refilled for the next frame; assign reuses the
    // memory of the last copy.
    shown.vertices.assign(UsedVertices(canvas).begin(), UsedVertices(canvas).end());
    shown.indices.assign(UsedIndices(canvas).begin(), UsedIndices(canvas).end());
  }
}

std::shared_ptr<SDL_Texture> Device::CreateTexture(int width, int height, bool isTarget) {
  SDL_Texture* texture =
      SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                        isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, PremultipliedBlending());
  // Holding the renderer keeps it from being destroyed before its textures.
  return {texture, [renderer = m_renderer](SDL_Texture* released) { SDL_DestroyTexture(released); }};
}

SDL_Texture* Device::Upload(Texture& texture, Texture::Variant variant) {
  if (texture.m_isTarget) variant = Texture::Variant::Normal;
  const auto index = static_cast<size_t>(variant);
  std::shared_ptr<SDL_Texture>& uploaded = texture.m_uploaded[index];
  if (!uploaded && !texture.m_isBroken) {
    uploaded = UploadWhole(texture, variant);
    // A failure is remembered, so it is logged once and not tried again in every frame. Null then
    // tells the callers to leave the texture out.
    texture.m_isBroken = !uploaded;
    if (!uploaded) Log::Error("Cannot draw the picture " + texture.m_name);
    // A fresh texture contains none of the parts, so they all have to be written again.
    texture.m_partsUploaded[index] = 0;
  }
  if (uploaded) UploadParts(texture, variant, uploaded.get());
  return uploaded.get();
}

std::shared_ptr<SDL_Texture> Device::UploadWhole(Texture& texture, Texture::Variant variant) {
  if (texture.m_isTarget) return CreateTexture(texture.m_width, texture.m_height, true);
  // With neither a file nor pixels of its own, the texture is a blank page that UploadParts fills.
  if (texture.m_encoded.empty() && texture.m_pixels.bytes.empty()) {
    std::shared_ptr<SDL_Texture> clear = CreateTexture(texture.m_width, texture.m_height, false);
    if (clear) Clear(clear.get(), texture.m_width, texture.m_height);
    return clear;
  }
  // Pixels that it holds go up as they are; a variant is made from a copy.
  const bool isAsItIs = variant == Texture::Variant::Normal && !texture.m_pixels.bytes.empty();
  const Pixels copy = isAsItIs ? Pixels() : texture.VariantPixels(variant);
  const Pixels& pixels = isAsItIs ? texture.m_pixels : copy;
  if (pixels.bytes.empty()) return nullptr;
  std::shared_ptr<SDL_Texture> whole = CreateTexture(pixels.width, pixels.height, false);
  if (whole) SDL_UpdateTexture(whole.get(), nullptr, pixels.bytes.data(), 4 * pixels.width);
  // A picture from a file is decoded again for another variant.
  if (!texture.m_encoded.empty()) texture.m_pixels = {};
  return whole;
}

// A new texture's pixels are undefined, and the gaps between the parts must stay clear.
void Device::Clear(SDL_Texture* uploaded, int width, int height) {
  // Clearing in strips keeps the buffer small: 2048 by 2048 pixels need 512 KiB at a time instead
  // of 16 MiB. A height of 100 takes strips of 64 and 36 rows.
  constexpr int kRowsAtOnce = 64;
  const std::vector<uint8_t> clear(size_t{4} * width * std::min(height, kRowsAtOnce));
  for (int row = 0; row < height; row += kRowsAtOnce) {
    const SDL_Rect rows{0, row, width, std::min(kRowsAtOnce, height - row)};
    SDL_UpdateTexture(uploaded, &rows, clear.data(), 4 * width);
  }
}

// Each part written since this variant was last drawn goes into its place; a picture is decoded once for it and its
// silhouette.
void Device::UploadParts(Texture& texture, Texture::Variant variant, SDL_Texture* uploaded) {
  // With silhouettes, the left half holds pictures and the right half their silhouettes at the
  // same height. In a page 2048 wide, a picture at x 100 has its silhouette at 1124, and none may
  // reach past 1024.
  const int across = texture.m_hasSilhouettes ? texture.m_width / 2 : texture.m_width;
  // The loop counts in the stored number itself, so a part that does not fit is counted as done
  // too. Otherwise IsShown would report a change forever.
  for (size_t& next = texture.m_partsUploaded[static_cast<size_t>(variant)]; next < texture.m_parts.size(); ++next) {
    const Texture::Part& part = texture.m_parts[next];
    // A copy, because MakeVariant changes the pixels in place.
    Pixels pixels = part.picture ? part.picture->VariantPixels(Texture::Variant::Normal) : part.pixels;
    const bool fits = pixels.width > 0 && part.x >= 0 && part.y >= 0 && part.x + pixels.width <= across &&
                      part.y + pixels.height <= texture.m_height;
    if (!fits) continue;
    SDL_Rect place{part.x, part.y, pixels.width, pixels.height};
    Texture::MakeVariant(pixels, variant);
    SDL_UpdateTexture(uploaded, &place, pixels.bytes.data(), 4 * pixels.width);
    if (!texture.m_hasSilhouettes) continue;
    // Turns the same copy into a silhouette, which is why the picture has to be uploaded before.
    Texture::MakeVariant(pixels, Texture::Variant::Silhouette);
    place.x += across;
    SDL_UpdateTexture(uploaded, &place, pixels.bytes.data(), 4 * pixels.width);
  }
}

void Device::DrawPasses(std::span<const RenderPass* const> passes, SDL_Texture* screen) {
  SDL_Renderer* renderer = m_renderer.get();
  for (const RenderPass* pass : passes) {
    // A pass that fills a target must stand before the passes that draw with it, as they run in
    // the order given.
    SDL_Texture* target = pass->target ? Upload(*pass->target, Texture::Variant::Normal) : screen;
    // A null target means the window to SDL, so a pass whose target could not be made is skipped
    // rather than drawn over the screen.
    if (pass->target && !target) continue;
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Targets start transparent so that they can be laid over other things; the screen starts as
    // opaque black, and the blending keeps its alpha at full.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, pass->target ? 0 : 255);
    SDL_RenderClear(renderer);
    DrawCanvas(pass->canvas);
  }
}

void Device::DrawCanvas(const Canvas& canvas) {
  for (const Canvas::Batch& batch : canvas.Batches()) {
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture, batch.variant) : nullptr;
    // SDL would fill the shapes with plain colour if it got no texture, so a picture that failed
    // to load is left out.
    if (batch.texture && !texture) continue;
    // In pixels y grows downwards, so `bottom` is the upper edge.
    const int left = static_cast<int>(std::lround(batch.clip.left)),
              top = static_cast<int>(std::lround(batch.clip.bottom));
    // Rounding the edges, not the size, lets neighbouring clips meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, which is 11 wide, while the rounded width would be 10.
    const SDL_Rect clip{left, top, static_cast<int>(std::lround(batch.clip.right)) - left,
                        static_cast<int>(std::lround(batch.clip.top)) - top};
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    const Canvas::Vertex* first = canvas.Vertices() + batch.firstVertex;
    constexpr int kStride = sizeof(Canvas::Vertex);
    // SDL reads positions, colours and texture coordinates straight from the interleaved vertices,
    // so x and y, r to a, and u and v must each stay adjacent and in this order in Canvas::Vertex.
    // Indices count from the batch's first vertex, which is why the pointers start there.
    SDL_RenderGeometryRaw(m_renderer.get(), texture, &first->x, kStride, reinterpret_cast<const SDL_Color*>(&first->r),
                          kStride, &first->u, kStride, batch.vertexCount, canvas.Indices() + batch.firstIndex,
                          batch.indexCount, sizeof(int));
  }
}

DrawnScreen Device::Capture(std::span<const RenderPass* const> passes) {
  DrawnScreen drawn;
  // The screenshot shares the renderer, which thus stays alive until it has been read.
  drawn.m_renderer = m_renderer;
  drawn.m_target = CreateTexture(kWidth, kHeight, true);
  if (!drawn.m_target) Fail("Cannot draw a screenshot");
  DrawPasses(passes, drawn.m_target.get());
  // The driver's threads draw it while the game goes on.
  SDL_RenderFlush(m_renderer.get());
  if (m_flush) m_flush();
  // Back to the window, or later drawing would land in the screenshot.
  SDL_SetRenderTarget(m_renderer.get(), nullptr);
  // It may have been the first to draw a texture that took the place of one that the window shows.
  m_isStale = true;
  return drawn;
}

Pixels DrawnScreen::Read() const {
  SDL_Renderer* renderer = m_renderer.get();
  SDL_SetRenderTarget(renderer, m_target.get());
  Pixels pixels{kWidth, kHeight, std::vector<uint8_t>(std::size_t{4} * kWidth * kHeight)};
  // Waits until the driver has finished the picture, so reading late costs less than reading right
  // after Capture.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(), 4 * kWidth);
  // Leaves the window as the target, whatever was set before, so this must not be called in the
  // middle of a pass.
  SDL_SetRenderTarget(renderer, nullptr);
  return pixels;
}

// Compressed for speed, in a quarter of the time for a sixth more bytes: a scenario takes many screenshots.
void Device::SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(pixels.width),
                .height = static_cast<png_uint_32>(pixels.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // A row stride of 0 means rows without padding, so the bytes must number 4 * width * height. On
  // failure libpng leaves its reason in message.
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.bytes.data(), 0, nullptr)) {
    throw std::runtime_error("Cannot write " + file.string() + " (" + png.message + ")");
  }
}

}  // namespace fk
