/*
 * Stores login campaigns by id and, in a separate model, the rewards of each campaign in the order
 * of their records. Lookups return copies of the rewards, which later updates do not change.
 */
#include "model/master/login_campaign_master_model.h"

namespace fk {

void LoginCampaignMasterModel::UpdateLoginCampaigns(const WireList<ResponseMstLoginCampaignData>& records) {
  for (const auto& record : records) {
    *m_rows.Obtain(record.Id) = {record.Id, ApiDefine::LoginCampaignType{record.Type}, record.Title.value_or(""),
                                 record.Detail.value_or("")};
  }
}

void LoginCampaignRewardMasterModel::UpdateLoginCampaignRewards(
    const WireList<ResponseMstLoginCampaignRewardData>& records) {
  // All erasing comes before any adding. In a single loop, the second record of a campaign would
  // erase the reward that the first had just added.
  for (const auto& record : records) m_rewards.erase(record.MstLoginCampaignsId);
  for (const auto& record : records) m_rewards[record.MstLoginCampaignsId].push_back(record);
}

std::vector<LoginCampaignRewardData> LoginCampaignRewardMasterModel::GetDataList(int loginCampaignId) const {
  const auto found = m_rewards.find(loginCampaignId);
  return found == m_rewards.end() ? std::vector<LoginCampaignRewardData>() : found->second;
}

std::optional<LoginCampaignRewardData> LoginCampaignRewardMasterModel::GetData(int loginCampaignId, int count) const {
  // The first reward with a matching Counter wins.
  for (const auto& reward : GetDataList(loginCampaignId)) {
    if (reward.Counter == count) return reward;
  }
  return std::nullopt;
}

}  // namespace fk
