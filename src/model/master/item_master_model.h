/*
 * Holds the item master table, which is filled from the master list and read by id, for example to
 * name a received present.
 */
#pragma once

#include "model/model_base.h"
#include "model/row_table.h"
#include "net/records/account/master_rows.h"

namespace fk {

// One kind of item.
struct ItemData {
  int Id = 0;
  ApiDefine::ItemType Type{};
  std::string Name;
  std::string Description;
  // The id of the item's row in ItemIconMasterModel, not of the item itself.
  int MstItemIconsId = 0;
  int SellPrice = 0;
};

// The kinds of item by id.
class ItemMasterModel : public Model<ItemMasterModel> {
 public:
  void UpdateItems(const WireList<ResponseMstItemData>& records);
  std::shared_ptr<ItemData> GetItemData(int itemId) const { return m_rows.Find(itemId); }
  const RowTable<ItemData>& GetAllItems() const { return m_rows; }

 private:
  RowTable<ItemData> m_rows;
};

}  // namespace fk
