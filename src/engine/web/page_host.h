/*
 * The layout library's container, which it calls back while it parses, lays out and draws a
 * document. The public members are the results: `missing` fills up as files are asked for, while
 * `picture` and `background` are complete only once the document has been drawn. Fonts, the base
 * address and the imported sheets are state that lasts from call to call, so one host serves one
 * layout of one page.
 */
#pragma once

#include <litehtml/litehtml.h>

#include <deque>

#include "engine/web/page_files.h"
#include "engine/web/page_picture.h"

namespace fk {

// Answers the layout library's questions about fonts and files, and records what it draws. One CSS pixel is one unit.
class PageHost final : public litehtml::document_container {
 public:
  // Keeps a reference to `files`, which must outlive the host.
  PageHost(const PageFiles& files, Vec2 viewSize) : m_files(files), m_base(files.address), m_viewSize(viewSize) {}

  // Against the file that holds the reference, or else the page.
  std::string Resolve(const char* reference, const char* base = nullptr) const;

  PagePicture picture;
  MissingFiles missing;
  // Stays clear unless the library draws a background for the root.
  Color background = Color::Clear();

 private:
  using Handle = litehtml::uint_ptr;
  using Element = litehtml::element::ptr;

  Handle create_font(const char* face, int size, int weight, litehtml::font_style style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
  // Styles live as long as the host, so a handle stays valid and there is nothing to free.
  void delete_font(Handle) override {}
  int text_width(const char* text, Handle font) override;
  int pt_to_px(int points) const override;
  int get_default_font_size() const override;
  const char* get_default_font_name() const override { return "sans-serif"; }
  void transform_text(std::string& text, litehtml::text_transform transform) override;

  void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                 const litehtml::position& place) override;
  void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
  void draw_background(Handle, const litehtml::background_paint& paint) override;
  void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool isRoot) override;
  void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool clipsX, bool clipsY) override;
  void del_clip() override { picture.PopClip(); }

  Element create_element(const char* tag, const litehtml::string_map&,
                         const litehtml::document::ptr& document) override;
  // The new address may itself be relative, and is then resolved against the base so far.
  void set_base_url(const char* address) override { m_base = Resolve(address); }
  void import_css(std::string& text, const std::string& reference, std::string& base) override;
  // Loads nothing: the lookup is made for its side effect of noting an unknown image in `missing`.
  void load_image(const char* reference, const char* base, bool) override { FindImage(reference, base); }
  void get_image_size(const char* reference, const char* base, litehtml::size& size) override;
  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(std::string& language, std::string&) const override { language = "en"; }

  // The view has no title bar or cursor, and finds links by itself.
  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const Element&) override {}
  void on_anchor_click(const char*, const Element&) override {}

  TexturePtr FindImage(const char* reference, const char* base);
  void TileImage(const TexturePtr& image, const litehtml::background_paint& paint);

  const PageFiles& m_files;
  std::string m_base;
  Vec2 m_viewSize;
  // Font handles point at these elements. A deque leaves them in place when it grows at the end,
  // where a vector would move them.
  std::deque<PagePicture::TextStyle> m_fonts;
  // Resolved addresses of the sheets asked for so far, whether they were found or not.
  std::set<std::string> m_imported;
};

}  // namespace fk
