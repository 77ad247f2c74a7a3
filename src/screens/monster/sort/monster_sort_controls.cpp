/*
 * Shows the order and sort key held by the shared SortConfig and lets two buttons change them. A
 * click writes to SortConfig and leaves the labels alone; UpdateLabels redraws them when the
 * config's change event arrives. That subscription lasts only while the component is enabled.
 */
#include "screens/monster/sort/monster_sort_controls.h"

#include "screens/monster/sort/ui_sort_select_window.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

using OrderType = SortConfig::OrderType;

FK_COMPONENT(MonsterSortControls, Component) {
  FK_FIELDS(m_orderLabel, m_orderArrowSprite, m_sortLabel);
  FK_HANDLERS(OnClickOrder, OnClickSort);
}

void MonsterSortControls::OnEnable() {
  SortConfig::instance()->OnChangeMonsterListConfig += Bind(this, &MonsterSortControls::UpdateLabels);
  // A change made while this was disabled raised no call here, so the labels are read afresh.
  UpdateLabels();
}

void MonsterSortControls::OnDisable() { SortConfig::instance()->OnChangeMonsterListConfig -= this; }

void MonsterSortControls::UpdateLabels() {
  const OrderType order = SortConfig::instance()->MonsterListOrderType();
  m_orderLabel->SetText(SortConfig::GetOrderText(order));
  // The arrow points down.
  m_orderArrowSprite->SetFlip(order == OrderType::Asc ? Flip::Vertically : Flip::Nothing);
  m_sortLabel->SetText(SortConfig::GetSortText(SortConfig::instance()->MonsterListSortType()));
}

void MonsterSortControls::OnClickOrder() {
  SortConfig* config = SortConfig::instance();
  config->SetMonsterListOrderType(config->MonsterListOrderType() == OrderType::Asc ? OrderType::Desc : OrderType::Asc);
}

void MonsterSortControls::OnClickSort() {
  UIManager::CreateUI<UISortSelectWindow>(ResourceId::SortSelectWindow, [](UISortSelectWindow* chooser) {
    if (!chooser) return;
    SortConfig* config = SortConfig::instance();
    // The handler is bound to the config, not to this component, so a choice does not depend on
    // these controls.
    chooser->OnSelect += Bind(config, &SortConfig::SetMonsterListSortType);
    chooser->Open(config->MonsterListSortTypeList, config->MonsterListSortType());
  });
}

}  // namespace fk
