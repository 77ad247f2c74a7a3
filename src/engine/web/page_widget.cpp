/*
 * Draws a laid-out page at its node's place and reports the address of a clicked link through
 * onLink. Without a page it does neither.
 */
#include "engine/web/page_widget.h"

#include "engine/core/global.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(PageWidget, Widget) {}

void PageWidget::Draw(Canvas& canvas) {
  if (!m_page) return;
  // Text is crisp only on whole pixels.
  Affine& transform = canvas.state.transform;
  transform.tx = std::round(transform.tx);
  transform.ty = std::round(transform.ty);
  m_page->Picture().Draw(canvas);
}

void PageWidget::OnClick() {
  if (!m_page) return;
  // LinkAt expects a point relative to the page's top left.
  const std::string link = m_page->LinkAt(GetNode()->WorldToLocal(Global<Input>().PointerPosition()));
  if (!link.empty()) onLink(link);
}

}  // namespace fk
