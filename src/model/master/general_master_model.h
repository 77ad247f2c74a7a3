#pragma once

#include <map>

#include "model/model_base.h"
#include "net/records/account/master_rows.h"

namespace fk {

// The numbers that the server may tune, by group and name.
class GeneralMasterModel : public Model<GeneralMasterModel> {
 public:
  void UpdateGenerals(const WireList<ResponseMstGeneralData>& records);
  // Warns of a setting that the table lacks.
  int GetGeneralVal(const std::string& code, const std::string& key, int defaultVal) const;

 private:
  std::map<std::pair<std::string, std::string>, int> m_values;
};

}  // namespace fk
