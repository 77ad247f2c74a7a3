#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace fk {

// The game's typeface, with a cache of its glyphs. Sizes are the em in pixels. Reached as Global<Font>().
class Font {
 public:
  struct Glyph {
    Texture* texture = nullptr;  // none for a blank
    Rect rect;                   // from the pen's place on the baseline
    Rect uv;
  };

  static constexpr int kLargestSize = 200;

  Font();
  ~Font();

  static float LineHeight(int size) { return std::round(size * 1.25f); }
  // From the top of a line down to its baseline.
  static float Ascent(int size) { return std::round(size * 0.98f); }
  float Advance(char32_t character, int size);
  // White; with an outline, the shape of a stroke of that radius around the glyph.
  const Glyph& GetGlyph(char32_t character, int size, int outline = 0);

 private:
  _TTF_Font* Face(char32_t character, int size, int outline);
  Glyph Rasterize(char32_t character, int size, int outline);

  // Latin letters come from the first face, and all that it lacks from the second.
  std::array<_TTF_Font*, 2> m_faces{};
  std::array<std::pair<int, int>, 2> m_faceSettings{};
  std::unordered_map<uint64_t, float> m_advances;
  std::unordered_map<uint64_t, Glyph> m_glyphs;
  std::vector<TexturePtr> m_pages;
  int m_penX = 0, m_penY = 0, m_rowHeight = 0;
};

}  // namespace fk
