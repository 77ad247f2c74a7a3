/*
 * Fills a grid with one item per sort key and passes the chosen key to OnSelect. Items are kept
 * between openings and refilled through Init, so their own subscriptions are made once, at
 * creation.
 */
#include "screens/monster/sort/ui_sort_select_window.h"

#include "app/widgets/ui_utility.h"

namespace fk {

FK_COMPONENT(UISortSelectItem, Component) {
  FK_FIELDS(m_button, m_textLabel, m_currentMark);
  FK_HANDLERS(OnClickItem);
}

void UISortSelectItem::Init(SortConfig::SortType sortType, bool isSelected) {
  m_sortType = sortType;
  m_textLabel->SetText(SortConfig::GetSortText(sortType));
  m_button->SetInteractable(!isSelected);
  UIUtility::SetActive(m_currentMark, isSelected);
}

FK_COMPONENT(UISortSelectWindow, UIBase) {
  FK_FIELDS(m_listItemPrefab, m_listGrid);
  FK_HANDLERS(OnClickClose);
}

void UISortSelectWindow::Open(const std::vector<SortConfig::SortType>& sortTypes,
                              SortConfig::SortType selectedSortType) {
  Open();
  // The list only grows: after 7 keys, opening with 5 reuses five items and hides the last two.
  while (m_sortItemList.size() < sortTypes.size()) {
    auto* item = m_listItemPrefab->Instantiate<UISortSelectItem>(m_listGrid->GetNode());
    item->GetNode()->SetName("Key" + std::to_string(m_sortItemList.size()));
    item->OnSelectItem += Bind(this, &UISortSelectWindow::OnSelectSortItem);
    m_sortItemList.emplace_back(item);
  }
  for (size_t i = 0; i < m_sortItemList.size(); ++i) {
    m_sortItemList[i]->GetNode()->SetActive(i < sortTypes.size());
    if (i < sortTypes.size()) m_sortItemList[i]->Init(sortTypes[i], sortTypes[i] == selectedSortType);
  }
  m_listGrid->Reposition();
}

void UISortSelectWindow::Close() {
  // Drops the opener's handlers, so a later opening does not report to them.
  OnSelect.Clear();
  UIBase::Close();
}

void UISortSelectWindow::OnSelectSortItem(UISortSelectItem* item) {
  // Must come before Close, which clears OnSelect.
  OnSelect(item->SortType());
  Close();
}

}  // namespace fk
