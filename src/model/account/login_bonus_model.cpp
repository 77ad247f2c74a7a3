/*
 * Keeps the bonuses of the most recent login that had some, and answers questions about them by
 * campaign or by kind. A record carries only its campaign id, so each question about a kind looks
 * the campaign up in the master data again.
 */
#include "model/account/login_bonus_model.h"

#include <algorithm>

#include "model/master/login_campaign_master_model.h"

namespace fk {

void LoginBonusModel::UpdateLoginBonusInfo(const WireList<ResponseLoginBonusData>& bonuses) {
  if (bonuses.empty()) return;
  m_lastReceivedDatas = bonuses.Elements();
  Refresh();
}

std::optional<LoginBonusModelInfo> LoginBonusModel::GetLoginBonusInfoByCampaignId(int campaignId) const {
  const auto found = std::ranges::find(m_lastReceivedDatas, campaignId, &LoginBonusModelInfo::CampaignId);
  return found == m_lastReceivedDatas.end() ? std::nullopt : std::optional(*found);
}

std::vector<LoginBonusModelInfo> LoginBonusModel::OfKind(Kind kind) const {
  std::vector<LoginBonusModelInfo> bonuses;
  for (const auto& bonus : m_lastReceivedDatas) {
    // A bonus whose campaign the master lacks counts as no kind, yet it can still be found by its
    // campaign id.
    const auto campaign = LoginCampaignMasterModel::GetModel()->GetData(bonus.CampaignId);
    if (campaign && campaign->Type == kind) bonuses.push_back(bonus);
  }
  return bonuses;
}

int LoginBonusModel::FirstCampaignId(Kind kind) const {
  const auto bonuses = OfKind(kind);
  return bonuses.empty() ? 0 : bonuses.front().CampaignId;
}

bool LoginBonusModel::HasReward(Kind kind) const {
  return std::ranges::any_of(OfKind(kind), [](const auto& bonus) { return bonus.Reward.has_value(); });
}

}  // namespace fk
