/*
 * Fetches the detail of one block and keeps it for the screens. Each reply replaces the whole
 * detail, so when two requests overlap, the reply that arrives last is the one kept.
 */
#include "model/home/home_block_detail_model.h"

#include "net/client/api_caller.h"

namespace fk {

void HomeBlockDetailModel::RequestHomeBlockDetail(const std::string& blockId,
                                                  ApiSuccess<ResponseHomeDetailData> onSuccess) {
  const auto update = [this](const auto& reply) { UpdateHomeBlockDetailInfo(reply); };
  ApiCaller::HomeTopBlockDetailAsync(blockId, UpdateThenRefresh(onSuccess, update));
}

void HomeBlockDetailModel::UpdateHomeBlockDetailInfo(const ResponseHomeDetailData& reply) {
  // Assigning a fresh value also empties both lists, which the initialiser does not name. Without
  // that, the loops below would add their rows to those of the previous reply.
  m_homeBlockInfo = {reply.TotalUserNum, reply.MyPoint, reply.MyRank, reply.CompletePoint, reply.Address.value_or("")};
  for (const auto& rank : reply.Rankings) {
    m_homeBlockInfo.Rankings.push_back({rank.Nickname.value_or(""), rank.Point, eInfluenceType{rank.InfluenceId}});
  }
  for (const auto& reward : reply.Rewards) {
    m_homeBlockInfo.Rewards.push_back(
        {ApiDefine::BlockClearRewardType{reward.Type}, reward.RewardId, reward.RewardNum});
  }
}

}  // namespace fk
