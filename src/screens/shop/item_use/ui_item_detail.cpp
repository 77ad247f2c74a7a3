/*
 * Fills the name, description, number and icon widgets for one item, and keeps the data so that
 * lists can read back which item a row shows.
 */
#include "screens/shop/item_use/ui_item_detail.h"

#include "app/widgets/ui_utility.h"
#include "ui/framework/icons/ui_icon.h"

namespace fk {

FK_COMPONENT(UIItemDetail, Component) { FK_FIELDS(m_nameLabel, m_descriptionLabel, m_possessionNumLabel, m_icon); }

void UIItemDetail::SetItem(int itemMasterId, int possessionNum) {
  if (const auto item = ItemMasterModel::GetModel()->GetItemData(itemMasterId)) SetItem(*item, possessionNum);
}

void UIItemDetail::SetItem(const ItemData& itemData, int possessionNum) {
  m_itemMasterData = itemData;
  m_possessionNum = possessionNum;
  UIUtility::SetLabel(m_nameLabel, itemData.Name);
  UIUtility::SetLabel(m_descriptionLabel, itemData.Description);
  UIUtility::SetLabel(m_possessionNumLabel, possessionNum);
  // The icon gets its own copy, so it does not depend on how long the caller's reference lives.
  if (m_icon) m_icon->SetIcon(std::make_shared<ItemData>(itemData));
}

}  // namespace fk
