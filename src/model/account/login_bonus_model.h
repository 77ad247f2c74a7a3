#pragma once

#include "model/model_base.h"
#include "net/records/account/session.h"

namespace fk {

// One bonus of the last login, exactly as it travels. `Counter` is the day in the campaign, counted from 0.
using LoginBonusModelInfo = ResponseLoginBonusData;

// The bonuses that the last login granted, until the player has seen them.
class LoginBonusModel : public ObservableModel<LoginBonusModel> {
 public:
  // A login without bonuses leaves those held as they are.
  void UpdateLoginBonusInfo(const WireList<ResponseLoginBonusData>& bonuses);
  void RemoveLoginBonusData() { m_lastReceivedDatas.clear(); }

  const std::vector<LoginBonusModelInfo>& LastReceivedDatas() const { return m_lastReceivedDatas; }
  std::optional<LoginBonusModelInfo> GetLoginBonusInfoByCampaignId(int campaignId) const;

  std::vector<LoginBonusModelInfo> GetNormalLoginBonusRewards() const { return OfKind(Kind::NormalLoginBonus); }
  std::vector<LoginBonusModelInfo> GetStreakLoginBonusRewards() const { return OfKind(Kind::StreakLoginBonus); }
  // 0 when there is none.
  int GetNormalLoginBonusCampaignId() const { return FirstCampaignId(Kind::NormalLoginBonus); }
  int GetStreakLoginBonusCampaignId() const { return FirstCampaignId(Kind::StreakLoginBonus); }
  // Whether a bonus of that kind paid a reward.
  bool CheckNormalLoginBonus() const { return HasReward(Kind::NormalLoginBonus); }
  bool CheckStreakLoginBonus() const { return HasReward(Kind::StreakLoginBonus); }

 private:
  using Kind = ApiDefine::LoginCampaignType;

  std::vector<LoginBonusModelInfo> OfKind(Kind kind) const;
  int FirstCampaignId(Kind kind) const;
  bool HasReward(Kind kind) const;

  std::vector<LoginBonusModelInfo> m_lastReceivedDatas;
};

}  // namespace fk
