#include "screens/shop/login_bonus/login_bonus_window.h"
#include "screens/shop/login_bonus/streak_progress.h"
#include "screens/shop/reward/get_reward_window.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

constexpr int kDaily = 1, kStreak = 2;
constexpr int kItem = 1, kCoins = 1, kStones = 2;

class LoginBonusTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }

  void OpenWith(std::initializer_list<LoginBonusModelInfo> entries) {
    WireList<LoginBonusModelInfo> granted;
    for (const LoginBonusModelInfo& entry : entries) granted.Add(entry);
    LoginBonusModel::GetModel()->RemoveLoginBonusData();
    LoginBonusModel::GetModel()->UpdateLoginBonusInfo(granted);
    CreateWindow(ResourceId::LoginBonusWindow)->Open();
  }
  static size_t Stamps(const std::string& area) { return drive::FindActive(area + "/Stamp").size(); }
};

TEST(StreakProgressTest, FindsTheNextDayAndTheCurrentReward) {
  const std::vector<LoginCampaignRewardData> rows{
      {.Counter = 6, .RewardNum = 10}, {.Counter = 2, .RewardNum = 5}, {.Counter = 13, .RewardNum = 20}};
  const struct {
    int days, nextDay, count;
  } cases[] = {{0, 2, 5}, {2, 6, 5}, {7, 13, 20}, {13, 2, 20}, {14, 2, 0}};
  for (const auto& [days, nextDay, count] : cases) {
    const StreakProgress progress = StreakProgress::Of(days, rows);
    EXPECT_EQ(progress.nextDay, nextDay) << days;
    EXPECT_EQ(progress.reward ? progress.reward->RewardNum : 0, count) << days;
  }
}

TEST_F(LoginBonusTest, StampsTodayAndTheStreakAndThenShowsBothRewards) {
  OpenWith({{kDaily, 3, {{kItem, kCoins, 7}}}, {kStreak, 2, {{kItem, kStones, 5}}}});
  EXPECT_EQ(Stamps("Days"), 3u);
  EXPECT_EQ(Stamps("Streak"), 0u);
  Play(R"(expect contains Streak/Progress Day 3 of
          expect contains Streak/Progress day 5
          wait window GetRewardWindow
          expect text GetRewardWindow/Item Coins x 7
          tap GetRewardWindow/Ok
          expect contains GetRewardWindow/Item x 5
          tap GetRewardWindow/Ok
          wait closed LoginBonusWindow)");
  EXPECT_FALSE(LoginBonusModel::GetModel()->CheckNormalLoginBonus());
  EXPECT_EQ(UIManager::GetCacheUI(ResourceId::LoginBonusWindow), nullptr);
}

TEST_F(LoginBonusTest, ATapStampsAtOnceAndAMissingStreakIsHidden) {
  OpenWith({{kDaily, 0, std::nullopt}, {kDaily, 0, {{kItem, kCoins, 9}}}});
  EXPECT_THAT(drive::FindActive("Streak"), testing::IsEmpty());
  Play("tap LoginBonusWindow/Skip\n wait 0.1");
  EXPECT_EQ(Stamps("Days"), 1u);
  Play("expect text GetRewardWindow/Item Coins x 9\n tap GetRewardWindow/Ok\n wait closed LoginBonusWindow");

  // A streak campaign that has no days to show.
  constexpr int kStreakWithoutDays = 3;
  WireList<ResponseMstLoginCampaignData> campaigns;
  campaigns.Add({kStreakWithoutDays, kStreak, WireText("Streak"), WireText("")});
  LoginCampaignMasterModel::GetModel()->UpdateLoginCampaigns(campaigns);
  OpenWith({{kDaily, 1, {{kItem, kCoins, 4}}}, {kStreakWithoutDays, 1, std::nullopt}});
  EXPECT_THAT(drive::FindActive("Streak"), testing::IsEmpty());
  Play("expect text GetRewardWindow/Item Coins x 4");
}

TEST_F(LoginBonusTest, ThePopupShowsOnlyItsLatestRewards) {
  using enum ApiDefine::PresentType;
  auto* popup = CreateWindow<GetRewardWindow>(ResourceId::GetRewardWindow);
  popup->SetReward("Gifts", "First", "Fine", {{Item, kCoins, 2}, {Item, kStones, 3}});
  popup->SetReward("", "Second", "", {{Item, kCoins, 1}, {Monster, 1100011, 1}, {Item, kStones, 5}});
  popup->Open();
  Play(R"(wait window GetRewardWindow
          expect text GetRewardWindow/Title Gifts
          expect text GetRewardWindow/Message Second
          expect count GetRewardWindow/Icon 3
          expect count GetRewardWindow/RewardCount 1
          expect text GetRewardWindow/RewardCount x5)");

  popup->SetReward("Unknown", {{Monster, 42, 2}});
  Play("expect count GetRewardWindow/Icon 1\n expect contains GetRewardWindow/Item x 2");
}

}  // namespace
}  // namespace fk
