/*
 * Measures and rasterizes characters on demand, and packs their ink into texture pages that text
 * is drawn from. A request first looks in the cache by character, size and outline. On a miss, a
 * face is picked and set to that size, the glyph is rendered and cropped to its ink, and the ink
 * is placed in the current page. The two faces and the packing pen are shared by all requests, so
 * the order of steps within a miss matters.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace fk {
namespace {

constexpr int kPageSide = 1024;
constexpr int kGap = 2;
constexpr char32_t kZeroWidthSpace = 0x200B;

// The character takes the upper 32 bits, then size and outline 16 each: 'A' at size 24 with
// outline 2 is 0x0000004100180002. The size is not clamped here, so 200 and 300 get separate
// entries, though both are rendered at 200.
uint64_t Key(char32_t character, int size, int outline) {
  return uint64_t{character} << 32 | static_cast<uint16_t>(size) << 16 | static_cast<uint16_t>(outline);
}

bool IsInvisible(char32_t character) { return character < ' ' || character == kZeroWidthSpace; }

// The surface's coverage as white, cut down to what is inked.
Pixels CropInk(const SDL_Surface& surface, int& left, int& top) {
  const auto alphaAt = [&](int x, int y) -> uint8_t {
    return reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) +
                                           static_cast<ptrdiff_t>(y) * surface.pitch)[x] >>
           24;
  };
  int right = 0, bottom = 0;
  left = surface.w;
  top = surface.h;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // An inked pixel sets right to at least 1, so 0 means that nothing was inked.
  if (right == 0) return {};
  Pixels ink{right - left, bottom - top};
  ink.bytes.resize(size_t{4} * ink.width * ink.height);
  uint8_t* out = ink.bytes.data();
  for (int y = top; y < bottom; ++y) {
    // Colour and alpha all take the coverage, which is white with its alpha multiplied in.
    for (int x = left; x < right; ++x, out += 4) out[0] = out[1] = out[2] = out[3] = alphaAt(x, y);
  }
  return ink;
}

}  // namespace

Font::Font() {
  constexpr int kAnySize = 24;
  const char* const files[] = {FIELDKIN_LATIN_FONT, FIELDKIN_JAPANESE_FONT};
  // One glyph of each face: "0" and "あ".
  constexpr char32_t kSamples[] = {U'0', U'\u3042'};
  static_assert(std::extent_v<decltype(files)> == std::tuple_size_v<decltype(m_faces)>);
  TTF_Init();
  for (size_t i = 0; i < std::extent_v<decltype(files)>; ++i) {
    m_faces[i] = TTF_OpenFont(files[i], kAnySize);
    if (!m_faces[i]) throw std::runtime_error(std::string("Cannot open the font ") + files[i]);
    TTF_SetFontHinting(m_faces[i], TTF_HINTING_LIGHT);
    // A face works out its hinting at its first glyph, which takes a millisecond or more: better here than in the
    // middle of the first frame that shows a text of that face.
    TTF_GlyphMetrics32(m_faces[i], kSamples[i], nullptr, nullptr, nullptr, nullptr, nullptr);
  }
}

Font::~Font() {
  // The faces must be closed while the library is still running.
  for (TTF_Font* face : m_faces) TTF_CloseFont(face);
  TTF_Quit();
}

TTF_Font* Font::Face(char32_t character, int size, int outline) {
  // The second face also gets the characters that neither face has.
  const size_t index = TTF_GlyphIsProvided32(m_faces[0], character) ? 0 : 1;
  const std::pair settings(std::clamp(size, 1, kLargestSize), outline);
  // Resizing is skipped when the face already has these settings. They start at size 0, which the
  // clamp never gives, so the first request always applies its own.
  if (std::exchange(m_faceSettings[index], settings) != settings) {
    TTF_SetFontOutline(m_faces[index], outline);
    TTF_SetFontSize(m_faces[index], settings.first);
  }
  return m_faces[index];
}

float Font::Advance(char32_t character, int size) {
  const auto [entry, isNew] = m_advances.try_emplace(Key(character, size, 0), 0.f);
  if (isNew && !IsInvisible(character)) {
    int advance = 0;
    TTF_GlyphMetrics32(Face(character, size, 0), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = advance;
  }
  return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int size, int outline) {
  const auto [entry, isNew] = m_glyphs.try_emplace(Key(character, size, outline));
  // A blank or failed glyph stays in the cache as an empty one, and is not tried again.
  if (isNew && !IsInvisible(character)) entry->second = Rasterize(character, size, outline);
  return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int size, int outline) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      TTF_RenderGlyph32_Blended(Face(character, size, outline), character, {255, 255, 255, 255}), SDL_FreeSurface);
  int left = 0, top = 0;
  const Pixels ink = surface ? CropInk(*surface, left, top) : Pixels();
  if (ink.bytes.empty()) return {};

  Vec2 center;
  if (outline > 0) {
    // A stroke is centred on the plain glyph it surrounds. This call may itself rasterize, which
    // moves the packing pen and changes the face's settings, so it has to come after the outline
    // is rendered and before its place in the page is chosen.
    center = GetGlyph(character, size).rect.Center();
  } else {
    // The surface begins at the ascent and the pen, unless the glyph reaches beyond them.
    TTF_Font* face = Face(character, size, 0);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // The rectangle has y upwards from the baseline. With an ascent of 23, a highest point of 17,
    // 6 clear rows above the ink and an ink height of 17, the centre is at 23 - 6 - 8.5 = 8.5.
    center = {std::min(minX, 0) + left + ink.width / 2.f,
              std::max(maxY, TTF_FontAscent(face)) - top - ink.height / 2.f};
  }

  // Glyphs fill a page in rows as high as their tallest ink. From pen 1000, ink 30 wide would need
  // 1032 of 1024 pixels, so it begins a new row.
  if (m_penX + ink.width + kGap > kPageSide) {
    m_penX = kGap;
    m_penY += std::exchange(m_rowHeight, 0) + kGap;
  }
  // Checked after the row may have moved down, since that can run off the page. Full pages are
  // kept, because cached glyphs point to their textures.
  if (m_pages.empty() || m_penY + ink.height + kGap > kPageSide) {
    m_pages.push_back(Texture::FromPixels({kPageSide, kPageSide}));
    m_penX = m_penY = kGap;
    m_rowHeight = 0;
  }
  m_pages.back()->Write(m_penX, m_penY, ink);
  // A clear pixel all round keeps the edges smooth when the text is scaled.
  const SpriteData padded{{}, m_pages.back().get(), m_penX - 1, m_penY - 1, ink.width + 2, ink.height + 2};
  m_penX += ink.width + kGap;
  m_rowHeight = std::max(m_rowHeight, ink.height);
  return {padded.texture, Rect::Around(center, padded.Size()), padded.Uv()};
}

}  // namespace fk
