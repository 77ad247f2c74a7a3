/*
 * Answers the layout library's calls with the engine's own fonts, files and shapes. Layout asks
 * for text widths, style sheets and image sizes, and drawing then adds shapes to the picture in
 * the order in which the library paints. Lookups go through Resolve to the files in hand, and an
 * address that is not among them is noted in `missing` instead of being fetched. Places from the
 * library have y pointing down and are flipped on their way into the picture.
 */
#include "engine/web/page_host.h"

#include "engine/render/font.h"
#include "engine/web/web_address.h"

namespace fk {
namespace {

constexpr int kDefaultFontSize = 24;
constexpr int kDotsPerInch = 96, kPointsPerInch = 72;
// There is a single bold look, so weights from 600 up share it and lighter ones are drawn plain.
constexpr int kLightestBold = 600;
constexpr int kBitsPerColor = 8;
constexpr int kMostTiles = 10000;
constexpr float kHollowMarkerWidth = 2;
// Stands in for infinity on an axis that is not clipped.
constexpr float kFarAway = 1e7;

Color ToColor(litehtml::web_color color) {
  return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

// A place at y 10 with height 20 gets top -10 and bottom -30, as y points up in the picture.
Rect ToRect(const litehtml::position& place) {
  const float left = place.x, top = -static_cast<float>(place.y);
  return {left, top - place.height, left + place.width, top};
}

PagePicture::Box ToBox(const litehtml::position& place, const litehtml::border_radiuses& radius) {
  return {ToRect(place),
          {Vec2(radius.top_left_x, radius.top_left_y), Vec2(radius.top_right_x, radius.top_right_y),
           Vec2(radius.bottom_right_x, radius.bottom_right_y), Vec2(radius.bottom_left_x, radius.bottom_left_y)}};
}

// Every visible style of line is drawn solid.
PagePicture::Side ToSide(const litehtml::border& border) {
  // The library lists the styles none and hidden before the visible ones, so one comparison rules
  // out both.
  const bool isVisible = border.style > litehtml::border_style_hidden && border.width > 0;
  return {isVisible ? static_cast<float>(border.width) : 0, ToColor(border.color)};
}

// A font handle is the address of a style in m_fonts. Zero means that there is no font, and gets a
// plain style of the smallest size.
const PagePicture::TextStyle& StyleOf(litehtml::uint_ptr font) {
  static constexpr PagePicture::TextStyle kNoFont{.size = 1};
  return font ? *reinterpret_cast<const PagePicture::TextStyle*>(font) : kNoFont;
}

// The root is a block whatever the page says. As a part of a table, the library would look for its parent and crash.
class RootElement final : public litehtml::html_tag {
 public:
  using html_tag::html_tag;

  const char* get_style_property(const char* name, bool isInherited, const char* fallback) const override {
    return name == std::string_view("display") ? "block" : html_tag::get_style_property(name, isInherited, fallback);
  }
};

}  // namespace

// A null result makes the library create its own element for the tag.
PageHost::Element PageHost::create_element(const char* tag, const litehtml::string_map&,
                                           const litehtml::document::ptr& document) {
  return tag == std::string_view("html") ? std::make_shared<RootElement>(document) : nullptr;
}

// A null or empty base means the page's own, m_base. A null reference counts as an empty one,
// which gives the base without its fragment.
std::string PageHost::Resolve(const char* reference, const char* base) const {
  return WebAddress::Resolve(base && *base ? base : m_base, reference ? reference : "");
}

PageHost::Handle PageHost::create_font(const char*, int size, int weight, litehtml::font_style style,
                                       unsigned decoration, litehtml::font_metrics* metrics) {
  // A page can ask for any size, so it is brought into the range from 1 to the font's largest
  // before anything is measured.
  size = std::clamp(size, 1, Font::kLargestSize);
  m_fonts.push_back({.size = size,
                     .bold = weight >= kLightestBold,
                     .italic = style == litehtml::fontStyleItalic,
                     .underlined = (decoration & litehtml::font_decoration_underline) != 0,
                     .struckOut = (decoration & litehtml::font_decoration_linethrough) != 0});
  metrics->height = Font::LineHeight(size);
  metrics->ascent = Font::Ascent(size);
  metrics->descent = metrics->height - metrics->ascent;
  metrics->x_height = size / 2;
  // Spaces are drawn only in decorated text, where an underline has to run on between the words.
  metrics->draw_spaces = decoration != litehtml::font_decoration_none;
  return reinterpret_cast<Handle>(&m_fonts.back());
}

int PageHost::text_width(const char* text, Handle font) {
  // Rounded up, so that the layout never reserves less room than the text takes.
  return ToInt(std::ceil(PagePicture::TextWidth(text, StyleOf(font))));
}

// 12 points are 12 * 96 / 72 = 16 pixels. The factor 1.0 keeps the fraction until the conversion
// at the end.
int PageHost::pt_to_px(int points) const { return ToInt(1.0 * points * kDotsPerInch / kPointsPerInch); }

int PageHost::get_default_font_size() const { return kDefaultFontSize; }

void PageHost::transform_text(std::string& text, litehtml::text_transform transform) {
  // The classic locale changes ASCII letters only, so the bytes of longer UTF-8 characters stay
  // intact.
  const std::locale& ascii = std::locale::classic();
  for (char& letter : text) {
    letter =
        transform == litehtml::text_transform_lowercase ? std::tolower(letter, ascii) : std::toupper(letter, ascii);
    // Capitalizing touches just the first byte: "page" becomes "Page".
    if (transform == litehtml::text_transform_capitalize) break;
  }
}

void PageHost::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                         const litehtml::position& place) {
  const Rect rect = ToRect(place);
  picture.AddText(text, StyleOf(font), {rect.left, rect.top}, ToColor(color));
}

void PageHost::draw_list_marker(Handle, const litehtml::list_marker& marker) {
  PagePicture::Box box{ToRect(marker.pos)};
  // An image that is missing or failed to load leaves the marker to be drawn as a shape.
  if (const TexturePtr image = FindImage(marker.image.c_str(), marker.baseurl))
    return picture.AddImage(image, box.rect);
  // Radii of half the size turn the box into a disc. A square keeps its sharp corners, a circle is
  // drawn as a hollow ring, and any other type is a filled disc.
  if (marker.marker_type != litehtml::list_style_type_square) box.radii.fill(box.rect.Size() / 2.f);
  if (marker.marker_type != litehtml::list_style_type_circle) return picture.AddFill(box, ToColor(marker.color));
  const PagePicture::Side side{kHollowMarkerWidth, ToColor(marker.color)};
  picture.AddBorder(box, {side, side, side, side});
}

void PageHost::draw_background(Handle, const litehtml::background_paint& paint) {
  // The root's color is not added to the picture, where it would end at the edge of a box.
  // WebPage::Background hands it out instead.
  if (paint.is_root) {
    background = ToColor(paint.color);
  } else {
    picture.AddFill(ToBox(paint.clip_box, paint.border_radius), ToColor(paint.color));
  }
  // Comes after the color, so that the image lies on top of it.
  if (const TexturePtr image = FindImage(paint.image.c_str(), paint.baseurl.c_str())) TileImage(image, paint);
}

void PageHost::TileImage(const TexturePtr& image, const litehtml::background_paint& paint) {
  const Rect area = ToRect(paint.clip_box);
  Rect first = ToRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
  // Also keeps the divisions by the tile's size below from dividing by zero.
  if (first.IsEmpty()) return;
  const Vec2 size = first.Size();
  const bool repeats = paint.repeat == litehtml::background_repeat_repeat;
  int columns = 1, rows = 1;
  if (repeats || paint.repeat == litehtml::background_repeat_repeat_x) {
    // Moves the first tile by whole widths until it starts at the area's left edge or less than a
    // tile before it. With the area from 0 to 250, a tile 100 wide and placed at 30 moves to -70,
    // and ceil(320 / 100) = 4 columns reach 330.
    first.left -= std::ceil((first.left - area.left) / size.x) * size.x;
    columns = std::clamp(ToInt(std::ceil((area.right - first.left) / size.x)), 0, kMostTiles);
  }
  if (repeats || paint.repeat == litehtml::background_repeat_repeat_y) {
    // The same upwards: the first row starts at the area's top or less than a tile above it, and
    // the rows run down from there.
    first.top += std::ceil((area.top - first.top) / size.y) * size.y;
    rows = std::clamp(ToInt(std::ceil((first.top - area.bottom) / size.y)), 0, kMostTiles);
  }
  // The outer tiles may stick out of the area, and the clip cuts them off.
  picture.PushClip(area);
  // Each count is at most 10000, so the product fits an int, and the total is capped as well,
  // since a tiny image on a large area would otherwise add a huge number of shapes.
  for (int tile = 0; tile < std::min(columns * rows, kMostTiles); ++tile) {
    const int column = tile % columns, row = tile / columns;
    const float left = first.left + column * size.x, top = first.top - row * size.y;
    picture.AddImage(image, {left, top - size.y, left + size.x, top});
  }
  picture.PopClip();
}

void PageHost::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) {
  picture.AddBorder(ToBox(place, borders.radius),
                    {ToSide(borders.top), ToSide(borders.right), ToSide(borders.bottom), ToSide(borders.left)});
}

void PageHost::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool clipsX, bool clipsY) {
  const Rect rect = ToRect(place);
  // PushClip intersects this with the clip around it, so an axis left open here still keeps the
  // outer limits.
  picture.PushClip({clipsX ? rect.left : -kFarAway, clipsY ? rect.bottom : -kFarAway, clipsX ? rect.right : kFarAway,
                    clipsY ? rect.top : kFarAway});
}

// A sheet is given out once, or two that import each other would never end.
void PageHost::import_css(std::string& text, const std::string& reference, std::string& base) {
  // The caller gets the sheet's own address back in `base`, so that references inside the sheet
  // are resolved against the sheet and not the page.
  base = Resolve(reference.c_str(), base.c_str());
  if (!m_imported.insert(base).second) return;
  if (const auto found = m_files.styleSheets.find(base); found != m_files.styleSheets.end()) {
    // A sheet that failed to load is found here with empty text, and so is not reported as missing
    // again.
    text = found->second;
  } else {
    missing.styleSheets.insert(base);
  }
}

// Returns null for no reference, for an image that failed to load and for one not yet known. Only
// the last goes into `missing`, and as that is a set, asking repeatedly adds it once.
TexturePtr PageHost::FindImage(const char* reference, const char* base) {
  if (!reference || !*reference) return nullptr;
  const std::string address = Resolve(reference, base);
  if (const auto found = m_files.images.find(address); found != m_files.images.end()) return found->second;
  missing.images.insert(address);
  return nullptr;
}

void PageHost::get_image_size(const char* reference, const char* base, litehtml::size& size) {
  const TexturePtr image = FindImage(reference, base);
  // An image that is not there takes up no room by itself.
  size.width = image ? image->Width() : 0;
  size.height = image ? image->Height() : 0;
}

void PageHost::get_client_rect(litehtml::position& client) const {
  client = {0, 0, ToInt(m_viewSize.x), ToInt(m_viewSize.y)};
}

void PageHost::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  // Media queries see the view as the width and height, and the whole screen as the device.
  media.width = ToInt(m_viewSize.x);
  media.height = ToInt(m_viewSize.y);
  media.device_width = ToInt(kScreenSize.x);
  media.device_height = ToInt(kScreenSize.y);
  media.color = kBitsPerColor;
  media.resolution = kDotsPerInch;
}

}  // namespace fk
