#pragma once

#include "battle/protocol/enums.h"
#include "model/model_base.h"
#include "net/records/feature/home.h"

namespace fk {

// One block of the home area.
struct HomeTopModelBlockInfo {
  std::string BlockId;
  bool IsComplete = false;
  eInfluenceType InfluenceType{};
  int ActiveUserNum = 0;
};

// The home area's blocks, row by row from the top left.
struct HomeTopModelInfo {
  std::vector<HomeTopModelBlockInfo> Blocks;
};

// The home area. Its reply also brings the change of date, the number of presents and the tickers to their models.
class HomeTopModel : public ObservableModel<HomeTopModel> {
 public:
  const HomeTopModelInfo& HomeTopInfo() const { return m_homeTopInfo; }

  void RequestHomeTop(ApiSuccess<ResponseHomeTopData> onSuccess = {});

 private:
  void UpdateHomeTopInfo(const ResponseHomeTopData& reply);

  HomeTopModelInfo m_homeTopInfo;
};

}  // namespace fk
