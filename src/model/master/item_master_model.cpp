/*
 * Copies item records into the item table by id, converting the type number to its enum and
 * replacing absent texts with empty strings.
 */
#include "model/master/item_master_model.h"

namespace fk {

void ItemMasterModel::UpdateItems(const WireList<ResponseMstItemData>& records) {
  for (const auto& record : records) {
    *m_rows.Obtain(record.Id) = {record.Id,
                                 ApiDefine::ItemType{record.Type},
                                 record.Name.value_or(""),
                                 record.Detail.value_or(""),
                                 record.MstItemIconsId,
                                 record.SellPrice};
  }
}

}  // namespace fk
