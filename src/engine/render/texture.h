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
  // Forms of the picture that stand in for shaders.
  enum class Variant { Normal, Silhouette, Grey };

  static std::shared_ptr<Texture> Load(Archive& archive, const std::string& name);
  // From a PNG or JPEG file's bytes; nothing when they are neither.
  static std::shared_ptr<Texture> Decode(std::string encoded);
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);
  // An empty texture for pictures in its left half, each with its silhouette as far to its right as that half is wide,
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
  // Replaces a part of a texture that was made from pixels.
  void Write(int x, int y, const Pixels& part);
  // Puts a picture from a file into this one, made from pixels, at that place. It is decoded only when this is next
  // drawn, where the decoding of a picture always falls.
  void WriteWhenDrawn(int x, int y, std::shared_ptr<const Texture> picture);
  // How far right of a picture its silhouette lies, as a share of the width; 0 when it has none beside it.
  float SilhouetteShift() const { return m_hasSilhouettes ? 0.5f : 0; }
  // Where it came from, as "BUNDLE/NAME"; empty for one made from pixels.
  const std::string& Name() const { return m_name; }

  static int LiveCount();

 private:
  friend class Device;
  // Of the rows from `firstRow` up to `endRow`, or of all of them.
  Pixels VariantPixels(Variant variant, int firstRow = 0, int endRow = -1) const;
  void WritePending();

  int m_width = 0, m_height = 0;
  std::string m_name;
  std::string m_encoded;
  Pixels m_pixels;
  bool m_isTarget = false;
  bool m_isBroken = false;
  bool m_hasSilhouettes = false;
  // For each variant, the rows written since it was last uploaded.
  struct ChangedRows {
    int first = 0, end = 0;
  };
  std::array<ChangedRows, 3> m_changedRows;
  struct Pending {
    int x, y;
    std::shared_ptr<const Texture> picture;
  };
  std::vector<Pending> m_pending;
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
