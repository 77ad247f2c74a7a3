#pragma once

#include <memory>
#include <optional>

#include "engine/web/page_files.h"
#include "engine/web/page_picture.h"

namespace fk {

// A page laid out for one size of view. The origin is its top left, and y points up.
class WebPage {
 public:
  // Throws for a page that cannot be laid out.
  WebPage(PageFiles files, Vec2 viewSize);
  ~WebPage();

  const PageFiles& Files() const;
  const MissingFiles& Missing() const;
  const PagePicture& Picture() const;
  Color Background() const;
  float Height() const;

  // The absolute address of the link at that point; empty when there is none.
  std::string LinkAt(Vec2 point) const;
  // How far below the top lies the element that a link's fragment names.
  std::optional<float> FindAnchor(std::string_view name) const;

 private:
  struct Layout;
  std::unique_ptr<Layout> m_layout;
};

}  // namespace fk
