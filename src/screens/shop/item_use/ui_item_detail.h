#pragma once

#include "engine/api.h"
#include "model/master/item_master_model.h"

namespace fk {

class UIIcon;

// One item with its icon, name, description and the number owned; the piece "item_detail". Any widget may be absent.
class UIItemDetail : public Component {
  FK_TYPE(UIItemDetail);

 public:
  // An item that the master lacks changes nothing.
  void SetItem(int itemMasterId, int possessionNum);
  void SetItem(const ItemData& itemData, int possessionNum);

  const ItemData& ItemMasterData() const { return m_itemMasterData; }
  int PossessionNum() const { return m_possessionNum; }

 private:
  Ref<Label> m_nameLabel, m_descriptionLabel, m_possessionNumLabel;
  Ref<UIIcon> m_icon;
  ItemData m_itemMasterData;
  int m_possessionNum = 0;
};

}  // namespace fk
