/*
 * Checks, lays out and draws a page once, in the constructor, and then only answers questions from
 * the result. Other files or another view size therefore take a new WebPage.
 */
#include "engine/web/web_page.h"

#include "engine/assets/archive.h"
#include "engine/web/html_limits.h"
#include "engine/web/page_host.h"

namespace fk {

// Each member refers to those above it.
struct WebPage::Layout {
  // The host keeps a reference to the member `files`, not to the parameter, which has been moved
  // from.
  Layout(PageFiles pageFiles, Vec2 viewSize) : files(std::move(pageFiles)), host(files, viewSize) {}

  PageFiles files;
  PageHost host;
  litehtml::context context;
  litehtml::document::ptr document;
};

WebPage::WebPage(PageFiles files, Vec2 viewSize) : m_layout(std::make_unique<Layout>(std::move(files), viewSize)) {
  Layout& layout = *m_layout;
  CheckHtmlLimits(layout.files.html);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws, and the style sheet is built in
  layout.context.load_master_stylesheet(Resources::BuiltIn().Read("web/default.css").value().c_str());
  layout.document = litehtml::document::createFromUTF8(layout.files.html.c_str(), &layout.host, &layout.context);
  layout.document->render(ToInt(viewSize.x));
  // The height is known only after render. The clip spans the whole page and not just the view, so
  // that the picture holds what scrolling will reveal.
  const litehtml::position whole(0, 0, ToInt(viewSize.x), ToInt(std::max(Height(), viewSize.y)));
  layout.document->draw(0, 0, 0, &whole);
}

// Defined here because destroying the unique_ptr needs the complete Layout.
WebPage::~WebPage() = default;

const PageFiles& WebPage::Files() const { return m_layout->files; }
const MissingFiles& WebPage::Missing() const { return m_layout->host.missing; }
const PagePicture& WebPage::Picture() const { return m_layout->host.picture; }
Color WebPage::Background() const { return m_layout->host.background; }
float WebPage::Height() const { return m_layout->document->height(); }

std::string WebPage::LinkAt(Vec2 point) const {
  // The library's y points down, so a point at -30 is looked up at 30.
  const int x = ToInt(point.x), y = ToInt(-point.y);
  // The hit may be an element inside the link, such as bold text, so the search climbs through its
  // parents.
  for (auto hit = m_layout->document->root()->get_element_by_point(x, y, x, y); hit; hit = hit->parent()) {
    const char* target = hit->get_attr("href");
    if (target && hit->get_tagName() == std::string_view("a")) return m_layout->host.Resolve(target);
  }
  return {};
}

std::optional<float> WebPage::FindAnchor(std::string_view name) const {
  // An element with a matching id wins over one with a matching name, wherever they stand. The
  // result is measured downwards.
  for (const char* attribute : {"id", "name"}) {
    for (const auto& element : m_layout->document->root()->select_all(fmt::format("[{}]", attribute))) {
      if (element->get_attr(attribute, "") == name) return element->get_placement().y;
    }
  }
  return std::nullopt;
}

}  // namespace fk
