#pragma once

#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/ui/widget.h"
#include "engine/web/web_page.h"

namespace fk {

// The whole length of a web page, hanging from its node's place. It reports taps on links.
class PageWidget : public Widget, public PointerHandler {
  FK_TYPE(PageWidget);

 public:
  const WebPage* Page() const { return m_page.get(); }
  void SetPage(std::shared_ptr<WebPage> page) { m_page = std::move(page); }

  void Draw(Canvas& canvas) override;

  Event<const std::string&> onLink;

 private:
  void OnClick() override;

  std::shared_ptr<WebPage> m_page;
};

}  // namespace fk
