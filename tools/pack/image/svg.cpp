/*
 * Draws SVG text into a picture with straight alpha. RenderSvg parses the text with librsvg, has
 * Viewport settle and check the size, and draws onto a cairo surface. Cairo's colours are
 * premultiplied, so Unpremultiply converts them, and only then can ColourClearEdges give colour to
 * clear pixels. The overload with a cache keeps the result as PNG.
 */
#include "tools/pack/image/svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fk::pack {
namespace {

constexpr double kLargestSide = 4096;
constexpr double kDotsPerInch = 96;

// Takes over the error and frees it, so the message is copied first. A null error gets a general
// text.
[[noreturn]] void Throw(GError* error) {
  std::string message = error ? error->message : "the picture cannot be drawn";
  g_clear_error(&error);
  message.erase(message.find_last_not_of('\n') + 1);
  throw std::runtime_error(message);
}

// Returns the unscaled size; the scaled one is only checked here, before RenderSvg converts it to
// whole pixels.
RsvgRectangle Viewport(RsvgHandle* handle, double scale) {
  RsvgRectangle box{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &box.width, &box.height)) {
    gboolean hasViewBox = false;
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox) throw std::runtime_error("the picture needs a width and a height, or a viewBox");
  }
  const double width = std::round(box.width * scale);
  const double height = std::round(box.height * scale);
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide)) {
    throw std::runtime_error(fmt::format("the size {} by {} is not between 1 and {}", width, height, kLargestSide));
  }
  return {0, 0, box.width, box.height};
}

Image Unpremultiply(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are stepped by the stride, as cairo may pad them.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint32_t alpha = row[x] >> 24;
      // Leaves the pixel zero and avoids dividing by zero below.
      if (alpha == 0) continue;
      const auto channel = [&](int shift) {
        // Adding half of alpha rounds to nearest: a red of 64 under alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return static_cast<uint8_t>(std::min(255u, ((row[x] >> shift & 255) * 255 + alpha / 2) / alpha));
      };
      image.At(x, y) = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
  }
  return image;
}

// Filtering mixes in the colour of clear pixels, so those on an outline take that of their most solid neighbour.
void ColourClearEdges(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a != 0) continue;
      Pixel best;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
          if (image.At(column, row).a > best.a) best = image.At(column, row);
        }
      }
      // Alpha stays 0, so a pixel coloured here is never picked as a neighbour later. That lets
      // the pass work in place and spreads colour by one pixel only.
      image.At(x, y) = {best.r, best.g, best.b, 0};
    }
  }
}

}  // namespace

Image RenderSvg(std::string_view svg, double scale) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Throw(error);
  // Set before the size is asked for, since lengths in physical units depend on it.
  rsvg_handle_set_dpi(handle.get(), kDotsPerInch);

  const RsvgRectangle viewport = Viewport(handle.get(), scale);
  const int width = static_cast<int>(std::lround(viewport.width * scale));
  const int height = static_cast<int>(std::lround(viewport.height * scale));
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  // Fits the drawing to the rounded size: 33.3 units at scale 0.7 make 23 pixels, so the factor is
  // 23 / 33.3 rather than 0.7.
  cairo_scale(context.get(), width / viewport.width, height / viewport.height);
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Throw(error);

  Image image = Unpremultiply(surface.get());
  ColourClearEdges(image);
  return image;
}

Image RenderSvg(std::string_view svg, const Cache& cache, double scale) {
  // The key holds the scale and the whole text, so a change to either asks for a new rendering.
  const Entries rendered = cache.Get(fmt::format("picture 1 {} {}", scale, svg),
                                     [&] { return Entries{{"picture", EncodePng(RenderSvg(svg, scale))}}; });
  return DecodePng(rendered.at(0).bytes);
}

}  // namespace fk::pack
