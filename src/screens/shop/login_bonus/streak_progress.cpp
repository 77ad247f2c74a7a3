/*
 * Finds both results in one pass, so the rows may come in any order.
 */
#include "screens/shop/login_bonus/streak_progress.h"

#include <algorithm>

namespace fk {

StreakProgress StreakProgress::Of(int streakDays, const std::vector<LoginCampaignRewardData>& rows) {
  std::optional<int> nextDay;
  std::optional<LoginCampaignRewardData> reward;
  for (const LoginCampaignRewardData& row : rows) {
    if (row.Counter > streakDays && (!nextDay || row.Counter < *nextDay)) nextDay = row.Counter;
    if (row.Counter >= streakDays && (!reward || row.Counter <= reward->Counter)) reward = row;
  }
  // With rows at 2 and 6, day 2 gives nextDay 6 and the reward of row 2; day 7 gives nextDay 2 and
  // no reward.
  return {nextDay.value_or(std::ranges::min(rows, {}, &LoginCampaignRewardData::Counter).Counter), reward};
}

}  // namespace fk
