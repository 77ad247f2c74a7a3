#pragma once

#include "model/model_base.h"
#include "model/row_table.h"
#include "net/records/account/master_rows.h"

namespace fk {

// One login campaign.
struct LoginCampaignData {
  int Id = 0;
  ApiDefine::LoginCampaignType Type{};
  std::string Title;
  std::string Description;
};

// The login campaigns by id.
class LoginCampaignMasterModel : public Model<LoginCampaignMasterModel> {
 public:
  void UpdateLoginCampaigns(const WireList<ResponseMstLoginCampaignData>& records);
  std::shared_ptr<LoginCampaignData> GetData(int loginCampaignId) const { return m_rows.Find(loginCampaignId); }
  const RowTable<LoginCampaignData>& LoginCampaigns() const { return m_rows; }

 private:
  RowTable<LoginCampaignData> m_rows;
};

// The reward of one day of a campaign, exactly as it travels. `Counter` is the day, counted from 0.
using LoginCampaignRewardData = ResponseMstLoginCampaignRewardData;

// The rewards of each login campaign.
class LoginCampaignRewardMasterModel : public Model<LoginCampaignRewardMasterModel> {
 public:
  // Replaces the whole list of each campaign that the records mention.
  void UpdateLoginCampaignRewards(const WireList<ResponseMstLoginCampaignRewardData>& records);
  // Empty for a campaign without rewards.
  std::vector<LoginCampaignRewardData> GetDataList(int loginCampaignId) const;
  std::optional<LoginCampaignRewardData> GetData(int loginCampaignId, int count) const;

 private:
  std::map<int, std::vector<LoginCampaignRewardData>> m_rewards;
};

}  // namespace fk
