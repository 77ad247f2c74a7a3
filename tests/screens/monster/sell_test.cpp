/*
 * Chooses monsters in the sell window and follows them through the confirmation to the client's
 * models and the server's coins. The choice lives in SellMonsterModel, which the screens and the
 * tests both read. The tests cover the refusals by client and server, the badge numbers and total
 * after a monster is unchosen, and a choice emptied while the confirmation is open.
 */
#include "model/monster/sell_monster_model.h"
#include "tests/screens/monster/monster_scene_test.h"

namespace fk {
namespace {

constexpr const char* kSell = "SellMonsterSelectWindow";

class SellTest : public MonsterSceneTest {
 protected:
  // Gives the model's own list, so a test that needs an earlier choice has to copy it.
  static const MonsterModelInfoList& Chosen() { return SellMonsterModel::GetModel()->SelectedSellMonsters(); }
  // Taps the icons of the monsters that can be sold until that many are chosen.
  void Choose(size_t count) {
    TapUnmasked(kSell, [count] { return Chosen().size() >= count; });
  }
  int ServerCoins() {
    return World().Transact([&] { return World().players.Find(SelfId())->coins; });
  }
};

// Three monsters are left, none of them a favourite.
TEST_F(SellTest, TheLastMonsterIsNeverSold) {
  SignIn();
  int kept = 0;
  std::vector<int> removed;
  EditMonsters([&](server::Monster& monster) {
    // Only monsters that are not favourites raise the count, so the first three of them stay. A
    // fourth makes it 4 and is removed, as favourites are in any case.
    if (monster.favorite == 0 && ++kept <= 3) return;
    World().monsters.Remove(monster.id);
    removed.push_back(monster.id);
  });
  // As a sign-in would have them.
  MonsterModel::GetModel()->RemoveMonsters(removed);
  EnterSignedIn();
  const int coins = ServerCoins();
  Play("tap MonsterMenuWindow/Sell\nwait window SellMonsterSelectWindow");
  Choose(3);
  // With all three chosen, the client refuses without sending a request. Once Icon2 is unchosen
  // two remain, the confirmation opens, and the server is told to refuse a single time.
  Play(R"(tap SellMonsterSelectWindow/Ok/On
          wait window CommonWindow
          expect text CommonWindow/Message You must keep at least one monster.
          tap CommonWindow/Ok
          wait closed CommonWindow
          expect requests /monster/sell 0
          tap SellMonsterSelectWindow/Icon2
          tap SellMonsterSelectWindow/Ok/On
          wait window ConfirmSellMonsterWindow
          server refuse /monster/sell 40015 1
          tap ConfirmSellMonsterWindow/Ok
          wait window CommonWindow
          expect text CommonWindow/Message You must keep at least one monster.
          tap CommonWindow/Ok
          wait closed CommonWindow)");
  // The server's refusal leaves the choice, the monsters and the coins as they were, so the sale
  // can be tried again.
  EXPECT_EQ(Chosen().size(), 2u);
  EXPECT_EQ(MonsterModel::GetModel()->MonsterDic().size(), 3u);
  EXPECT_EQ(ServerCoins(), coins);

  // Taken before the sale, which empties the choice.
  const int price = SellMonsterModel::GetModel()->CalcSellPrice();
  Play(R"(tap SellMonsterSelectWindow/Ok/On
          tap ConfirmSellMonsterWindow/Ok
          wait window CommonWindow
          expect text CommonWindow/Title Sold
          tap CommonWindow/Ok
          expect contains SellMonsterSelectWindow/Count/Value 1/
          expect text SellMonsterSelectWindow/Price/Value 0)");
  EXPECT_EQ(ServerCoins(), coins + price);
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, coins + price);
  EXPECT_TRUE(Chosen().empty());
}

TEST_F(SellTest, UnchoosingRenumbersTheRestAndCountsTheTotalDown) {
  Enter();
  Play("tap MonsterMenuWindow/Sell\nwait window SellMonsterSelectWindow");
  Choose(3);
  // A copy, because unchoosing changes the model's list while the positions 0 to 2 are still
  // needed.
  const MonsterModelInfoList chosen = Chosen();
  const auto iconOf = [&](size_t k) {
    return IconOf(kSell, [&](const MonsterModelInfo& monster) { return monster.Id == chosen[k]->Id; });
  };
  // The second of three is dropped, so the first keeps number 1 and the third moves from 3 to 2.
  Play("tap " + iconOf(1) + "\nwait 1");
  Play("expect text " + iconOf(0) + "/Badge/Number 1\nexpect text " + iconOf(2) + "/Badge/Number 2\nexpect count " +
       iconOf(1) + "/Badge 0");
  const int total = chosen[0]->Master()->SellPrice + chosen[2]->Master()->SellPrice;
  EXPECT_EQ(Shown("SellMonsterSelectWindow/Price/Value"), total);
}

// Favouring a chosen monster through its status drops it, and what is left is never sent.
TEST_F(SellTest, AMonsterThatBecomesAFavouriteIsNotSold) {
  Enter();
  Play("tap MonsterMenuWindow/Sell\nwait window SellMonsterSelectWindow");
  Choose(1);
  const MonsterModelInfoPtr chosen = Chosen().front();
  Play("wait 1\ntap SellMonsterSelectWindow/Ok/On\nwait window ConfirmSellMonsterWindow");
  // The answer arrives with the confirmation already open, so its Ok finds nothing to sell and
  // only closes it.
  MonsterModel::GetModel()->RequestMonsterFavorite(chosen->Id, ApiDefine::FavoriteType::Favorite_3);
  RunUntil([] { return Chosen().empty(); });
  Play(R"(expect count SellMonsterSelectWindow/Ok/On 0
          expect text SellMonsterSelectWindow/Price/Value 0
          tap ConfirmSellMonsterWindow/Ok
          wait closed ConfirmSellMonsterWindow
          wait 1
          expect requests /monster/sell 0)");
  EXPECT_NE(Owned(chosen->Id), nullptr);

  // Its mask now takes its taps, and lets long presses through.
  const std::string icon = IconOf(kSell, [&](const MonsterModelInfo& monster) { return monster.Id == chosen->Id; });
  ASSERT_TRUE(IsMasked(icon));
  Play("tap " + icon + "\nwait 0.5\nexpect count SellMonsterSelectWindow/Badge 0");
  EXPECT_TRUE(Chosen().empty());
  Play("press " + icon + "\nwait window MonsterStatus");
}

}  // namespace
}  // namespace fk
