/*
 * Tests the item box, the window that sets how many to sell, and the button that repeats clicks
 * while it is held. The clicker is driven by calling its press methods and letting frames run, and
 * its reports are added up. The box tests tap through the windows and then compare three views of
 * the same stock: the client's model, the labels on screen and the server's world. The server's
 * answer reaches the client some frames later, so they wait for the model before they compare.
 */
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/monster/monster_model.h"
#include "screens/shop/item_box/item_box_window.h"
#include "screens/shop/item_box/sell_item_num_window.h"
#include "screens/shop/streak_clicker/streak_clicker.h"
#include "server/state/world.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

// The item's id is also part of its node name in the box, so 101 is found as Item101.
constexpr int kBerryTonic = 101, kRainbowOrb = 607;

class StreakClickerTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }

  // The settings are attributes written into the template, so a test can replace single values and
  // leave the others at their defaults.
  StreakClicker* Make(std::string_view settings = "") {
    Node* node = Template::Parse("<node><StreakClicker " + std::string(settings) + "/></node>")->Instantiate();
    auto* clicker = node->Get<StreakClicker>();
    clicker->SetClickEvent(Unowned([this](int clicks) { m_reports.push_back(clicks); }));
    return clicker;
  }
  // One report can stand for several clicks, so the reports are summed and not counted.
  int Clicks() const { return std::accumulate(m_reports.begin(), m_reports.end(), 0); }
  int ClicksWhileHeld(StreakClicker& clicker, double seconds) {
    const int before = Clicks();
    clicker.OnPress(true);
    m_play.RunSeconds(seconds);
    clicker.OnPress(false);
    // The release comes before the subtraction, so a click reported on release belongs to this
    // hold.
    return Clicks() - before;
  }

  std::vector<int> m_reports;
};

TEST_F(StreakClickerTest, ATapClicksOnceAndAHoldEverFaster) {
  StreakClicker& clicker = *Make();
  EXPECT_EQ(ClicksWhileHeld(clicker, 0.08), 1);
  // A further second without a press must add nothing.
  m_play.RunSeconds(1);
  EXPECT_EQ(Clicks(), 1);

  const int firstHalf = ClicksWhileHeld(clicker, 0.6);
  // A new press starts at the slow pace again, so the first 0.6 seconds of this hold repeat
  // firstHalf. The difference is therefore what the second 0.6 seconds gave, and it must be more
  // than twice as much.
  const int wholeSecond = ClicksWhileHeld(clicker, 1.2);
  EXPECT_GT(firstHalf, 2);
  EXPECT_GT(wholeSecond - firstHalf, 2 * firstHalf);
  // After a release the next press starts slowly again.
  EXPECT_EQ(ClicksWhileHeld(clicker, 0.6), firstHalf);
}

TEST_F(StreakClickerTest, ASteadyClickAFrameComesOutAsTwoEveryOtherFrame) {
  StreakClicker& clicker = *Make(R"(m_streakWait="0" m_streakCurve="0,1")");
  clicker.OnPress(true);
  for (int frame = 0; frame < 6; ++frame) m_play.RunFrame();
  // The sum is 7: one click for the press and one for each of the six frames, handed over in
  // pairs.
  EXPECT_EQ(m_reports, (std::vector<int>{1, 2, 2, 2}));

  // A finger that slides off stops it until the next press.
  clicker.OnDragOut();
  m_play.RunSeconds(0.5);
  clicker.OnPress(false);
  // Neither the half second after sliding off nor the release itself adds a click.
  EXPECT_EQ(Clicks(), 7);
}

class ItemBoxTest : public GameTest {
 protected:
  void SetUp() override {
    SignIn();
    m_box = CreateWindow<ItemBoxWindow>(ResourceId::ItemBoxWindow);
    m_box->Open();
  }

  static int Owned(int itemId) { return ItemModel::GetModel()->GetItemInfo(itemId)->Num; }
  // stoi reads the leading digits and stops at the first other character, so a label such as "0 /
  // 150" gives 0.
  static int Shown(const std::string& path) { return std::stoi(drive::TextOf(*drive::FindActive(path).at(0))); }
  server::World& World() { return m_play.Server().GetWorld(); }
  static int SelfId() { return UserModel::GetModel()->Self()->Id; }

  Ref<ItemBoxWindow> m_box;
};

// Every count has its own place on the slider, and that place gives the count back.
TEST_F(ItemBoxTest, TheSliderGivesBackTheCountOfEachPlace) {
  auto* window = CreateWindow<SellItemNumWindow>(ResourceId::SellItemNumWindow);
  auto* slider = window->GetNode()->Find("Slider")->Get<Slider>();
  const struct {
    int owned, count;
  } cases[] = {{22, 13}, {22, 21}, {22, 22}, {22, 0}, {1, 1}, {3, 2}, {7, 4}, {999, 1}, {999, 998}, {999, 999}};
  for (const auto& [owned, count] : cases) {
    window->Open(std::make_shared<ItemModelInfo>(kBerryTonic, owned), {}, {});
    // A fraction such as 13/22 has no exact float, and multiplying back may land just under 13.
    // The window must round to the nearest count, since cutting off the decimals could give 12.
    slider->SetValue(static_cast<float>(count) / static_cast<float>(owned));
    EXPECT_EQ(window->SellCount(), count) << count << " of " << owned;
  }
  // Past the ends it stays within the stock.
  slider->SetValue(1.5f);
  // The limit is the stock of the last case above, 999.
  EXPECT_EQ(window->SellCount(), 999);
  slider->SetValue(-1);
  EXPECT_EQ(window->SellCount(), 0);
  Play("expect count SellItemNumWindow/Sell/On 0");
}

TEST_F(ItemBoxTest, APriceTooLargeForAnIntIsStillRight) {
  // At 500 coins each, five million orbs come to more than a 32-bit int can hold.
  EXPECT_EQ(CalcTotalSellPrice(ItemModelInfo{kRainbowOrb, 0}, 5'000'000), int64_t{2'500'000'000});
}

TEST_F(ItemBoxTest, ASaleLeavesTheBoxAndTheCoinsAsTheServerHasThem) {
  const int owned = Owned(kBerryTonic);
  // The count starts at 0, so three taps on plus and one on minus leave 2, and two tonics at 20
  // coins make the price of 40.
  Play(R"(tap ItemBoxWindow/Item101/Sell
          tap SellItemNumWindow/Plus
          tap SellItemNumWindow/Plus
          tap SellItemNumWindow/Plus
          tap SellItemNumWindow/Minus
          tap SellItemNumWindow/Sell/On
          expect contains ConfirmSellItemWindow/Message 2 × Berry Tonic
          expect text ConfirmSellItemWindow/Price/Value 40
          tap ConfirmSellItemWindow/Ok
          wait closed ConfirmSellItemWindow
          expect requests /item/sell 1)");
  RunUntil([&] { return Owned(kBerryTonic) == owned - 2; });
  // Both values are read in one transaction, so they belong to the same moment.
  const auto [serverCount, serverCoins] = World().Transact(
      [&] { return std::pair(World().items.Count(SelfId(), kBerryTonic), World().players.Find(SelfId())->coins); });
  EXPECT_EQ(serverCount, owned - 2);
  EXPECT_EQ(Shown("ItemBoxWindow/Item101/Count"), serverCount);
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, serverCoins);
  EXPECT_EQ(Shown("ItemBoxWindow/Capacity/Value"), ItemModel::GetModel()->GetTotalItemNum());
}

TEST_F(ItemBoxTest, AnEmptyBoxSaysSoAndCountsNothing) {
  for (const auto& item : ItemMasterModel::GetModel()->GetAllItems().Values()) {
    ItemModel::GetModel()->UpdateItemInfo({.ItemId = item->Id, .Num = 0});
  }
  // The box was filled when SetUp opened it, so it is closed and opened again to be built from the
  // emptied model.
  m_box->Close();
  Play("wait closed ItemBoxWindow");
  m_box->Open();
  Play(R"(wait node ItemBoxWindow/Empty
          expect text ItemBoxWindow/Capacity/Value 0 / 150)");
  EXPECT_EQ(m_box->GetNode()->Find("Grid")->ChildCount(), 0);
}

TEST_F(ItemBoxTest, ARecoveryItemHealsAMonsterAndTheBackButtonReturnsToAFreshBox) {
  // The monster is a copy, so the lower hp counts only once it is saved. The client learns of it
  // from the list requested next.
  World().Transact([&] {
    server::Monster monster = World().monsters.OwnedBy(SelfId()).at(0);
    monster.hp = 1;
    World().monsters.Save(monster);
  });
  Flag listed;
  MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
  RunUntil([&] { return listed.IsSet(); });
  const int owned = Owned(kBerryTonic);
  Play(R"(tap ItemBoxWindow/Item101/Use
          wait window UseItemWindow
          tap UseItemWindow/Icon0
          wait node UseItemWindow/Icon0/Crosses
          tap UseItemWindow/Back
          wait window ItemBoxWindow)");
  // The box seen after going back must show the count after the use, not the one it was first
  // opened with.
  EXPECT_EQ(Shown("ItemBoxWindow/Item101/Count"), owned - 1);
}

}  // namespace
}  // namespace fk
