#pragma once

#include <vector>

#include "ui/framework/windows/ui_base.h"

namespace fk {

// A strip of help pages with a marker for each, turned by buttons or by a swipe.
class UIHelpWindow : public UIBase {
  FK_TYPE(UIHelpWindow);

 public:
  void Open() override;

  int pageIndex() const { return m_currentPageIndex; }
  // An index outside the pages is ignored.
  void SetPageIndex(int index);

 private:
  void OnCreate() override;
  void InitPageIndex();
  void OnPageCentered(Node* page);

  void OnPreviousButton() { SetPageIndex(m_currentPageIndex - 1); }
  void OnNextButton() { SetPageIndex(m_currentPageIndex + 1); }
  void OnCloseButton() { Close(); }

  Ref<CenterOnChild> m_centeringScript;
  std::vector<Ref<Sprite>> m_pageIndexSprites;
  Ref<Button> m_prevPageBtn, m_nextPageBtn;
  std::vector<Ref<Node>> m_pageList;
  int m_currentPageIndex = 0;
};

}  // namespace fk
