/*
 * Follows the home screen from its header to its scene changes. Some tests set a model or fill a
 * window directly and read the texts, while others play whole sign-ins and tab changes and count
 * the requests sent to the server. The block mark is a plain function, so its test needs no
 * running game.
 */
#include "app/state/game_state_mgr.h"
#include "model/account/user_model.h"
#include "model/item/present_model.h"
#include "screens/home/area/ui_home_block.h"
#include "screens/home/area/ui_home_block_detail_window.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

using HomeTest = GameTest;

TEST_F(HomeTest, TheHeaderCountsToEachNewBalance) {
  SignIn();
  const auto user = UserModel::GetModel();
  const auto pay = [&](int coins) {
    user->Self()->SetCoin(coins);
    user->Refresh();
  };
  pay(1000);
  CreateWindow(ResourceId::Header)->Open();
  // A balance that was set before the header opened is shown at once, with no difference beside
  // it.
  Play("expect count Difference 0\nexpect text Coins/Value 1,000");

  pay(1250);
  // Half a second in, the difference is visible but the value has not yet reached 1,250.
  Play("wait 0.5\nexpect text Coins/Difference +250\nexpect count Coins/=1,250 0");
  // Paid while the header is still counting. The difference is taken from the last balance, 900 -
  // 1250 = -350, not from the number on show at that moment.
  pay(900);
  Play("expect text Coins/Difference -350\nwait gone Difference\nexpect text Coins/Value 900");
  pay(99'999'999);
  Play("wait gone Difference\nexpect text Coins/Value 99,999,999");

  // The badge shows counts up to 99, an exclamation mark at 100, and disappears at 0.
  for (const auto& [count, step] :
       {std::pair{99, "expect text Badge 99"}, {100, "expect text Badge !"}, {0, "wait gone Badge"}}) {
    PresentModel::GetModel()->SetUnreceivedPresentNum(count);
    Play(step);
  }
}

TEST(HomeBlockTest, TheMarkNamesWhoCompletedAndWhoHolds) {
  using enum eInfluenceType;
  // The second number comes from the first argument and the first number from the third: red, true
  // and blue give 2_1. The first number is 0 when the flag is false, and for eBLACK even when it
  // is true. Without an influence there is no sprite.
  EXPECT_EQ(UIHomeBlock::GetInfluenceSpriteName({}, false, eRED), "");
  EXPECT_EQ(UIHomeBlock::GetInfluenceSpriteName(eGREEN, false, eRED), "0_3");
  EXPECT_EQ(UIHomeBlock::GetInfluenceSpriteName(eRED, true, eBLUE), "2_1");
  EXPECT_EQ(UIHomeBlock::GetInfluenceSpriteName(eRED, true, eBLACK), "0_1");
}

TEST_F(HomeTest, TheDetailIsRefilledForEachBlock) {
  SignIn();
  using Reward = ApiDefine::BlockClearRewardType;
  auto* window = CreateWindow<UIHomeBlockDetailWindow>(ResourceId::HomeBlockDetailWindow);
  window->Open({.TotalUserNum = 2,
                .MyPoint = 40,
                .MyRank = 2,
                .Address = "1-2 Elm Row",
                .Rankings = {{"[FF0000]Al", 1200, eInfluenceType::eBLUE}, {"Veteran", 40, eInfluenceType::eRED}},
                .Rewards = {{Reward::Item, 2, 5}, {Reward::Monster, 1100011, 1}}},
               eInfluenceType::eBLUE, true);
  // With only two rankings, the third row has to show dashes. Both rewards are marked as obtained
  // because the last argument is true.
  Play(R"(expect text Holder/Message Blue holds this block
          expect text First/Name [FF0000]Al
          expect text First/Points 1,200 pt
          expect text Third/Points --- pt
          expect text Own/Rank Rank 2
          expect count Obtained 2
          expect count Emblem 3)");

  // Fills the same window again with almost nothing. No address, rank, reward or mark of the first
  // block may remain.
  window->Initialize({.Rewards = {{Reward::Item, 2, 5}}}, {}, false);
  Play(R"(expect text Address An unnamed place
          expect text Own/Rank Rank --
          expect count Rewards/Reward 1
          expect count Obtained 0
          expect count Emblem 0)");
}

TEST_F(HomeTest, OnlyANewDayLogsInAgain) {
  // The sleep lasts 129,600 seconds, or 36 hours. That passes a date change and also turns day
  // into night, so the next tap on the home tab must log in again and fetch the presents.
  Play(R"(account veteran
          include sign_in.steps
          expect requests /user/login 1
          expect requests /present/list 0
          expect text Home/Time Day
          sleep 129600
          tap Footer/HomeTab
          wait window LoginBonusWindow
          wait scene HomeScene
          expect text Home/Time Night
          expect requests /user/login 2
          expect requests /present/list 1)");
  EXPECT_FALSE(UserModel::GetModel()->IsChangedDate());
}

TEST_F(HomeTest, AnEntryThatIsCutShortLeavesTheNextSceneAlone) {
  Play("account veteran\ninclude sign_in.steps");
  for (const std::string tab : {"HomeTab", "MapTab"}) {
    // Once the footer has gone and come back, the new scene is being entered. Leaving for the
    // start scene at this point cuts that entry short.
    Play("tap Footer/" + tab + "\nwait gone Footer\nwait node Footer");
    GameStateMgr::instance()->GoToStartScene();
    // Two seconds give a leftover of the abandoned entry time to put up its header or Navi. Start
    // must then still lead home.
    Play(
        "include title.steps\nwait 2\nexpect count Header 0\nexpect count Navi 0\ntap StartScreen/Start\n"
        "wait scene HomeScene");
  }
}

}  // namespace
}  // namespace fk
