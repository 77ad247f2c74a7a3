#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Texture;

namespace fk {

class Archive;
class Device;

// Red, green, blue and premultiplied alpha, a byte each, row by row from the top.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
};

// A picture to draw with. It reaches the graphics driver only when it is first drawn.
class Texture {
 public:
  static constexpr int kLargestSide = 4096;
  // Forms of the picture that stand in for shaders.
  enum class Variant { Normal, Silhouette, Grey };

  static std::shared_ptr<Texture> Load(Archive& archive, const std::string& name);
  // From a PNG or JPEG file's bytes; nothing when they are neither.
  static std::shared_ptr<Texture> Decode(std::string encoded);
  // Without bytes, a clear texture.
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);
  // A clear texture for pictures in its left half, each with its silhouette as far to its right as that half is wide,
  // so that a picture and its overlay are drawn from one texture.
  static std::shared_ptr<Texture> ForPictures(int width, int height);
  // For a Camera to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  Texture();
  Texture(const Texture&) = delete;
  ~Texture();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return Vec2(m_width, m_height); }
  // The bytes of the file that it came from, if any.
  const std::string& Encoded() const { return m_encoded; }
  // Puts pixels over a part of it. They are kept apart and go straight into the driver's copy when it is next drawn,
  // so that a large texture made of small parts, a page of glyphs, never holds all its pixels a second time.
  void Write(int x, int y, Pixels part);
  // The same with a picture from a file, which is decoded only then, where the decoding of a picture always falls.
  // On a texture for pictures, its silhouette goes beside it.
  void WriteWhenDrawn(int x, int y, std::shared_ptr<const Texture> picture);
  // Makes a clear texture taller, clear below. What was written keeps its place, in pixels from the top; what the
  // driver has of it is made again when it is next drawn.
  void GrowTo(int height);
  // How far right of a picture its silhouette lies, as a share of the width; 0 when it has none beside it.
  float SilhouetteShift() const { return m_hasSilhouettes ? 0.5f : 0; }
  // Where it came from, as "BUNDLE/NAME"; empty for one made from pixels.
  const std::string& Name() const { return m_name; }

  static int LiveCount();

 private:
  friend class Device;
  // Its own pixels in that variant, without the parts written over them.
  Pixels VariantPixels(Variant variant) const;
  static void MakeVariant(Pixels& pixels, Variant variant);

  int m_width = 0, m_height = 0;
  std::string m_name;
  std::string m_encoded;
  // Those of a picture from a file are kept only from their check until it is first drawn.
  Pixels m_pixels;
  bool m_isTarget = false;
  bool m_isBroken = false;
  bool m_hasSilhouettes = false;
  // What was written over it, in order, and for each variant how much of that its upload has been given.
  struct Part {
    int x, y;
    Pixels pixels;
    std::shared_ptr<const Texture> picture;
  };
  std::vector<Part> m_parts;
  std::array<size_t, 3> m_partsUploaded{};
  std::array<std::shared_ptr<SDL_Texture>, 3> m_uploaded;
};

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture, in pixels from its top left, with the borders of a nine-slice.
struct SpriteData {
  std::string name;
  Texture* texture = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;

  Vec2 Size() const { return Vec2(width, height); }
  bool HasBorder() const { return borderLeft || borderTop || borderRight || borderBottom; }
  // Texture coordinates grow downwards, so `top` is the smaller number.
  Rect Uv() const {
    const float across = texture->Width(), down = texture->Height();
    return {x / across, (y + height) / down, (x + width) / across, y / down};
  }
};

}  // namespace fk
