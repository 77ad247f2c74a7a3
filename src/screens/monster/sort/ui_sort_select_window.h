#pragma once

#include <vector>

#include "model/monster/sort_config.h"
#include "ui/framework/windows/ui_base.h"

namespace fk {

// One key in the sort chooser. The key in force cannot be chosen.
class UISortSelectItem : public Component {
  FK_TYPE(UISortSelectItem);

 public:
  void Init(SortConfig::SortType sortType, bool isSelected);
  SortConfig::SortType SortType() const { return m_sortType; }

  Event<UISortSelectItem*> OnSelectItem;

 private:
  void OnClickItem() { OnSelectItem(this); }

  Ref<Button> m_button;
  Ref<Label> m_textLabel;
  Ref<Node> m_currentMark;
  SortConfig::SortType m_sortType{};
};

// Offers sort keys, and reports the one chosen.
class UISortSelectWindow : public UIBase {
  FK_TYPE(UISortSelectWindow);

 public:
  using UIBase::Open;
  void Open(const std::vector<SortConfig::SortType>& sortTypes, SortConfig::SortType selectedSortType);
  void Close() override;

  // Subscriptions last until the window closes.
  Event<SortConfig::SortType> OnSelect;

 private:
  void OnSelectSortItem(UISortSelectItem* item);
  void OnClickClose() { Close(); }

  TemplatePtr m_listItemPrefab;
  Ref<Grid> m_listGrid;
  std::vector<Ref<UISortSelectItem>> m_sortItemList;
};

}  // namespace fk
