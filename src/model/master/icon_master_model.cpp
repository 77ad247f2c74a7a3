/*
 * Copies icon records into a table by id, with an empty string for each absent name.
 */
#include "model/master/icon_master_model.h"

namespace fk {

void IconMasterModel::UpdateIcons(const WireList<ResponseMstIconData>& records) {
  for (const auto& record : records) {
    *m_rows.Obtain(record.Id) = {record.Id, record.AssetBundleName.value_or(""), record.AssetName.value_or(""),
                                 record.SpriteName.value_or("")};
  }
}

}  // namespace fk
