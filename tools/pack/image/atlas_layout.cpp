/*
 * Packs sprites onto PNG pages and writes a JSON index of where each one lies. PackAtlas has
 * LayOut place the sprites, tallest first, on pages that share one width. The pages are then drawn
 * and encoded in parallel, and Index reads the same placements that Draw used. Placements point
 * into the caller's vector of sprites, so it must stay unchanged until the entries are built.
 */
#include "tools/pack/image/atlas_layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/pack/parallel.h"

namespace fk::pack {
namespace {

constexpr int kPageSide = 2048;
// Each sprite's edge is repeated this far, so that filtering meets neither a neighbour nor emptiness.
constexpr int kPadding = 2;

int PaddedWidth(const Sprite& sprite) { return sprite.image.width + 2 * kPadding; }
int PaddedHeight(const Sprite& sprite) { return sprite.image.height + 2 * kPadding; }

struct Placement {
  const Sprite* sprite;
  int x, y;  // Of the picture itself, inside its padding.
};

// A page that is filled from the top, each sprite going where the columns above it end highest.
class Page {
 public:
  explicit Page(int width) : m_filled(width) {}

  bool Place(const Sprite& sprite) {
    const int width = PaddedWidth(sprite);
    int bestX = 0;
    // Stands for "no place found": if it is never lowered, the height test after the loop fails.
    int bestY = kPageSide;
    for (int x = 0; x + width <= std::ssize(m_filled); ++x) {
      // A start level with the column on its left can never lie higher on the page than a start
      // one further left, so only the edges of steps are tried.
      if (x > 0 && m_filled[x] == m_filled[x - 1]) continue;
      const int y = *std::max_element(m_filled.begin() + x, m_filled.begin() + x + width);
      if (y < bestY) std::tie(bestX, bestY) = std::pair(x, y);
    }
    if (bestY + PaddedHeight(sprite) > kPageSide) return false;
    // The columns rise to the sprite's padded lower edge, so gaps beneath it are not used again. A
    // picture 10 high placed at row 0 takes them to 14.
    std::fill_n(m_filled.begin() + bestX, width, bestY + PaddedHeight(sprite));
    m_usedWidth = std::max(m_usedWidth, bestX + width);
    m_placements.push_back({&sprite, bestX + kPadding, bestY + kPadding});
    return true;
  }

  Image Draw() const {
    Image page(m_usedWidth, std::ranges::max(m_filled));
    for (const auto& [sprite, left, top] : m_placements) {
      const Image& image = sprite->image;
      for (int y = -kPadding; y < image.height + kPadding; ++y) {
        for (int x = -kPadding; x < image.width + kPadding; ++x) {
          // Clamping repeats the edge: columns -2 and -1 both copy column 0.
          page.At(left + x, top + y) = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
      }
    }
    return page;
  }

  const std::vector<Placement>& Placements() const { return m_placements; }

 private:
  // For each pixel column, the row from which it is free downwards.
  std::vector<int> m_filled;
  int m_usedWidth = 0;
  std::vector<Placement> m_placements;
};

// Small atlases come out roughly square instead of as a thin strip.
int PageWidth(const std::vector<Sprite>& sprites) {
  constexpr double kAllowanceForGaps = 1.3;
  double area = 0;
  int widest = 0;
  for (const Sprite& sprite : sprites) {
    area += PaddedWidth(sprite) * PaddedHeight(sprite);
    widest = std::max(widest, PaddedWidth(sprite));
  }
  // A hundred sprites of 60 by 60 pad to 64 by 64 and give the root of 532480, so 729. The clamp
  // needs `widest` to be within kPageSide, which LayOut checks first.
  return std::clamp(static_cast<int>(std::sqrt(area * kAllowanceForGaps)), widest, kPageSide);
}

std::vector<Page> LayOut(const std::vector<Sprite>& sprites) {
  std::vector<const Sprite*> tallestFirst;
  for (const Sprite& sprite : sprites) {
    CheckFitsOnPage(sprite);
    tallestFirst.push_back(&sprite);
  }
  // Taller first, then wider; the name settles ties, so that differently named sprites land alike
  // whatever the input's order.
  std::ranges::sort(tallestFirst, [](const Sprite* a, const Sprite* b) {
    return std::tie(b->image.height, b->image.width, a->name) < std::tie(a->image.height, a->image.width, b->name);
  });
  const int width = PageWidth(sprites);
  std::vector<Page> pages;
  for (const Sprite* sprite : tallestFirst) {
    // Stops at the first page that takes the sprite, so later, lower sprites still fill earlier
    // pages.
    const bool placed = std::ranges::any_of(pages, [&](Page& page) { return page.Place(*sprite); });
    if (!placed) pages.emplace_back(width).Place(*sprite);
  }
  return pages;
}

std::string Index(const std::vector<Page>& pages) {
  nlohmann::json sprites = nlohmann::json::object();
  for (size_t page = 0; page < pages.size(); ++page) {
    for (const auto& [sprite, x, y] : pages[page].Placements()) {
      const Border& border = sprite->border;
      sprites[sprite->name] = {{"page", page},
                               {"x", x},
                               {"y", y},
                               {"width", sprite->image.width},
                               {"height", sprite->image.height},
                               {"border", {border.left, border.top, border.right, border.bottom}}};
    }
  }
  return nlohmann::json{{"pages", pages.size()}, {"sprites", sprites}}.dump();
}

}  // namespace

void CheckFitsOnPage(const Sprite& sprite) {
  if (std::max(PaddedWidth(sprite), PaddedHeight(sprite)) > kPageSide) {
    throw std::runtime_error(
        fmt::format("the sprite {} is more than {} pixels across", sprite.name, kPageSide - 2 * kPadding));
  }
}

Entries PackAtlas(const std::string& asset, const std::vector<Sprite>& sprites) {
  const std::vector<Page> pages = LayOut(sprites);
  // Sized beforehand, so that each worker fills its own slot without a lock.
  Entries entries(pages.size());
  ParallelFor(pages.size(), [&](size_t page) {
    entries[page] = {fmt::format("{}.atlas.{}.png", asset, page), EncodePng(pages[page].Draw())};
  });
  entries.push_back({asset + ".atlas.json", Index(pages)});
  return entries;
}

}  // namespace fk::pack
