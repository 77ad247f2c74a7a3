#pragma once

#include "battle/protocol/enums.h"
#include "model/model_base.h"
#include "net/records/feature/home.h"

namespace fk {

// One row of a block's ranking.
struct HomeBlockUserRankInfo {
  std::string UserName;
  int Point = 0;
  eInfluenceType InfluenceType{};
};

// One reward for clearing a block.
struct HomeBlockRewardInfo {
  ApiDefine::BlockClearRewardType Type{};
  int RewardId = 0;
  int RewardNum = 0;
};

// A block's address, ranking and rewards. Rank 0 is unranked.
struct HomeBlockDetailModelInfo {
  int TotalUserNum = 0;
  int MyPoint = 0;
  int MyRank = 0;
  int CompletePoint = 0;
  std::string Address;
  std::vector<HomeBlockUserRankInfo> Rankings;
  std::vector<HomeBlockRewardInfo> Rewards;
};

// The detail of the home block last asked about.
class HomeBlockDetailModel : public ObservableModel<HomeBlockDetailModel> {
 public:
  const HomeBlockDetailModelInfo& HomeBlockInfo() const { return m_homeBlockInfo; }

  void RequestHomeBlockDetail(const std::string& blockId, ApiSuccess<ResponseHomeDetailData> onSuccess = {});
  void UpdateHomeBlockDetailInfo(const ResponseHomeDetailData& reply);

 private:
  HomeBlockDetailModelInfo m_homeBlockInfo;
};

}  // namespace fk
