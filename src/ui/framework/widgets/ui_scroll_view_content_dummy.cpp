/*
 * Does its work on creation, and destroys itself when it lacks a scroll view or a grid.
 */
#include "ui/framework/widgets/ui_scroll_view_content_dummy.h"

namespace fk {

FK_COMPONENT(UIScrollViewContentDummy, Component) { FK_FIELDS(m_scrollView, m_contentGrid); }

void UIScrollViewContentDummy::OnCreate() {
  if (!m_scrollView) m_scrollView = GetNode()->Get<ScrollView>();
  if (!m_scrollView || !m_contentGrid) return DestroyComponent();

  Node* dummy = Node::Create(DUMMY_OBJECT_NAME, m_scrollView->GetNode());
  Widget* widget = dummy->Add<Widget>();
  widget->SetSize(m_scrollView->ViewSize() - 2 * m_scrollView->Padding());
  widget->SetPivot(m_contentGrid->GetPivot());
  // With a pivot offset of (0, 1) and cells of 100, this gives (-0.5, 0.5), which moves the dummy
  // by (-50, 50) from the grid's node.
  const Vec2 towardsPivot = PivotOffset(m_contentGrid->GetPivot()) - 0.5f;
  dummy->SetPosition(m_contentGrid->GetNode()->Position() + towardsPivot * m_contentGrid->CellSize());
}

}  // namespace fk
