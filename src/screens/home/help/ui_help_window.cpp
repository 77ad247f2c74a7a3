/*
 * Turns help pages that are the children of the centering script's node. The buttons only ask the
 * strip to center a neighbouring page; the current index changes in OnPageCentered, once the strip
 * reports the page.
 */
#include "screens/home/help/ui_help_window.h"

#include "app/core/logger.h"
#include "app/widgets/widget_extensions.h"

namespace fk {

FK_COMPONENT(UIHelpWindow, UIBase) {
  FK_FIELDS(m_centeringScript, m_pageIndexSprites, m_prevPageBtn, m_nextPageBtn);
  FK_HANDLERS(OnPreviousButton, OnNextButton, OnCloseButton);
}

void UIHelpWindow::OnCreate() { m_centeringScript->onCenter += Bind(this, &UIHelpWindow::OnPageCentered); }

void UIHelpWindow::Open() {
  UIBase::Open();
  InitPageIndex();
}

void UIHelpWindow::InitPageIndex() {
  const std::vector<Node*> pages = m_centeringScript->GetNode()->Children();
  m_pageList.assign(pages.begin(), pages.end());
  // A mismatch is only logged, since the markers are looped over by their own count.
  if (pages.size() != m_pageIndexSprites.size())
    Logger::Error("ページインデクスのスプライト数がテクスチャー数と会いません");
  // Starts at the first page without a scroll; an empty strip has nothing to center.
  if (!pages.empty()) WidgetExtensions::CenterInstantelyOn(m_centeringScript, pages.front());
}

void UIHelpWindow::SetPageIndex(int index) {
  if (index >= 0 && index < std::ssize(m_pageList)) m_centeringScript->CenterOn(m_pageList[index]);
}

// The markers and the buttons follow the strip, whatever moved it.
void UIHelpWindow::OnPageCentered(Node* page) {
  m_currentPageIndex = static_cast<int>(std::find(m_pageList.begin(), m_pageList.end(), page) - m_pageList.begin());
  for (int i = 0; i < std::ssize(m_pageIndexSprites); ++i) {
    m_pageIndexSprites[i]->SetSpriteName(i == m_currentPageIndex ? "page_marker_current" : "page_marker_other");
  }
  // With three pages, index 0 turns off the previous button and index 2 the next one.
  m_prevPageBtn->SetInteractable(m_currentPageIndex > 0);
  m_nextPageBtn->SetInteractable(m_currentPageIndex < std::ssize(m_pageList) - 1);
}

}  // namespace fk
