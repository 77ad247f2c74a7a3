#pragma once

#include <optional>
#include <vector>

#include "model/master/login_campaign_master_model.h"

namespace fk {

// Where a run of daily logins stands among the streak campaign's rewards. Days count from 0.
struct StreakProgress {
  // There must be at least one row.
  static StreakProgress Of(int streakDays, const std::vector<LoginCampaignRewardData>& rows);

  // After the last reward, the first again.
  int nextDay = 0;
  // Today's or the next to come; none after the last.
  std::optional<LoginCampaignRewardData> reward;
};

}  // namespace fk
