#pragma once

#include <tuple>

#include "model/model_base.h"
#include "model/row_table.h"
#include "net/records/account/master_rows.h"

namespace fk {

// One level of an experience table.
struct ExpData {
  int Id = 0;
  int Level = 0;
  // The experience at which the level is reached.
  int TotalExp = 0;
  // What combining costs for each material of this level.
  int UseCoin = 0;
};

// The experience tables by id and level.
class ExpMasterModel : public Model<ExpMasterModel> {
 public:
  void UpdateExps(const WireList<ResponseMstExpData>& records);
  std::shared_ptr<ExpData> GetData(int id, int level) const { return m_rows.Find({id, level}); }

 private:
  RowTable<ExpData, std::pair<int, int>> m_rows;
};

// The stats at one level, exactly as they travel.
using ParameterData = ResponseMstParameterData;

// The stat tables by id and level.
class ParameterMasterModel : public Model<ParameterMasterModel> {
 public:
  void UpdateParameters(const WireList<ResponseMstParameterData>& records);
  std::vector<std::shared_ptr<ParameterData>> GetParameters(int id) const;
  std::shared_ptr<ParameterData> GetParameter(int id, int level) const { return m_rows.Find({id, level}); }

 private:
  RowTable<ParameterData, std::pair<int, int>> m_rows;
};

// One material of an evolution, exactly as it travels.
using EvolItemData = ResponseMstEvolItemData;

// The groups of materials that evolutions consume.
class EvolItemMasterModel : public Model<EvolItemMasterModel> {
 public:
  void UpdateData(const WireList<ResponseMstEvolItemData>& records);
  std::vector<std::shared_ptr<EvolItemData>> GetEvolItems(int id) const;

 private:
  RowTable<EvolItemData, std::tuple<int, int, int>> m_rows;
};

}  // namespace fk
