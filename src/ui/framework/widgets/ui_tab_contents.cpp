/*
 * Start hides every node but the selected one; later changes go through UpdateTabContents and the
 * two virtual hooks.
 */
#include "ui/framework/widgets/ui_tab_contents.h"

#include "app/widgets/ui_utility.h"

namespace fk {

FK_COMPONENT(UITabContents, Component) {
  FK_FIELDS(m_tabIndex, m_tabContents);
  FK_HANDLERS(UpdateTabContents, IncrementTabIndex);
}

void UITabContents::Start() {
  for (int index = 0; index < Count(); ++index) {
    if (index != m_tabIndex) HideTabContent(index, m_tabContents[index]);
  }
  if (Has(m_tabIndex)) VisibleTabContent(m_tabIndex, m_tabContents[m_tabIndex]);
}

void UITabContents::UpdateTabContents(int tabIndex) {
  if (!Has(tabIndex)) return;
  // Hiding comes first, so that choosing the current tab again leaves it shown.
  if (Has(m_tabIndex)) HideTabContent(m_tabIndex, m_tabContents[m_tabIndex]);
  VisibleTabContent(tabIndex, m_tabContents[tabIndex]);
  m_tabIndex = tabIndex;
  // Fired after m_tabIndex is stored, so subscribers read the new index.
  OnSelectedTabEvent(tabIndex, m_tabContents[tabIndex]);
}

// Of three tabs, 2 leads to (2 + 1) % 3 = 0. An empty list does not reach the modulo.
void UITabContents::IncrementTabIndex() { UpdateTabContents(Has(m_tabIndex) ? (m_tabIndex + 1) % Count() : 0); }

void UITabContents::VisibleTabContent(int, Node* tabContent) { UIUtility::SetActive(tabContent, true); }

void UITabContents::HideTabContent(int, Node* tabContent) { UIUtility::SetActive(tabContent, false); }

}  // namespace fk
