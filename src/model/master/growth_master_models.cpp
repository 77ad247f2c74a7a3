/*
 * Files growth and evolution records under compound keys, so that a row can be replaced alone
 * while lists are still gathered by id.
 */
#include "model/master/growth_master_models.h"

namespace fk {

void ExpMasterModel::UpdateExps(const WireList<ResponseMstExpData>& records) {
  // Levels 1 and 2 of table 3 have the keys {3, 1} and {3, 2}, and so are separate rows.
  for (const auto& record : records)
    *m_rows.Obtain({record.Id, record.Level}) = {record.Id, record.Level, record.Exp, record.UseCoin};
}

void ParameterMasterModel::UpdateParameters(const WireList<ResponseMstParameterData>& records) {
  for (const auto& record : records) *m_rows.Obtain({record.Id, record.Level}) = record;
}

std::vector<std::shared_ptr<ParameterData>> ParameterMasterModel::GetParameters(int id) const {
  // Filters on the id, as it is only part of the key.
  return m_rows.Where([id](const ParameterData& row) { return row.Id == id; });
}

void EvolItemMasterModel::UpdateData(const WireList<ResponseMstEvolItemData>& records) {
  // Type and ItemId belong to the key because one group holds several materials.
  for (const auto& record : records) *m_rows.Obtain({record.Id, record.Type, record.ItemId}) = record;
}

std::vector<std::shared_ptr<EvolItemData>> EvolItemMasterModel::GetEvolItems(int id) const {
  return m_rows.Where([id](const EvolItemData& row) { return row.Id == id; });
}

}  // namespace fk
