/*
 * Keeps tunable numbers under a pair of code and key, where a later record replaces an earlier one
 * with the same pair.
 */
#include "model/master/general_master_model.h"

#include <fmt/format.h>

#include "app/core/logger.h"

namespace fk {

void GeneralMasterModel::UpdateGenerals(const WireList<ResponseMstGeneralData>& records) {
  for (const auto& record : records) m_values[{record.Code.value_or(""), record.Key.value_or("")}] = record.Val;
}

int GeneralMasterModel::GetGeneralVal(const std::string& code, const std::string& key, int defaultVal) const {
  // Uses find because operator[] would add a zero for a missing pair, and cannot be called in a
  // const method.
  if (const auto found = m_values.find({code, key}); found != m_values.end()) return found->second;
  Logger::Warning(fmt::format("General Data Not Found!!  Code: {}   Key: {}", code, key));
  return defaultVal;
}

}  // namespace fk
