#include "screens/shop/present/ui_present_box_window.h"
#include "server/local_server.h"
#include "server/state/world.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

using namespace std::chrono_literals;

// The veteran's box starts with eight presents; the first is the welcome gift.
constexpr int kFirstPresents = 8;

class PresentBoxTest : public GameTest {
 protected:
  void SetUp() override { SignIn(); }

  auto InWorld(auto work) {
    server::World& world = m_play.Server().GetWorld();
    return world.Transact([&] { return work(world); });
  }
  UIPresentBoxWindow* OpenBox() {
    auto* box = CreateWindow<UIPresentBoxWindow>(ResourceId::PresentBox);
    box->Open();
    Play("wait window PresentBox\n expect count PresentBoxWindow/Grid/PresentBoxItem " +
         std::to_string(std::min(10, Waiting())));
    return box;
  }
  int Waiting() {
    return static_cast<int>(InWorld([&](server::World& world) { return world.presents.Waiting(Player()).size(); }));
  }
  int Player() {
    return InWorld([&](server::World& world) { return world.players.FindByCode(m_play.userCode).value().id; });
  }
  // As if another device had received them.
  void ReceiveElsewhere(int count) {
    InWorld([&](server::World& world) {
      const auto waiting = world.presents.Waiting(Player());
      for (int i = 0; i < count; ++i) world.presents.MarkReceived(waiting[i].id);
      return 0;
    });
  }
};

TEST_F(PresentBoxTest, PagesHoldTenAndStayInsideTheirRange) {
  Play("server present 3 1 1 10");
  UIPresentBoxWindow* box = OpenBox();
  Play("expect text PresentBoxWindow/Pager/Page Page 1 of 2\n tap PresentBoxWindow/Pager/Prev");
  EXPECT_EQ(box->CurrentPage(), 0);
  Play(R"(tap PresentBoxWindow/Pager/Next
          expect count PresentBoxWindow/Grid/PresentBoxItem 1
          tap PresentBoxWindow/Pager/Next
          expect text PresentBoxWindow/Pager/Page Page 2 of 2)");

  // Receiving the one present of the last page leaves the box on the new last page.
  Play(R"(tap PresentBoxWindow/PresentBoxItem/Receive
          wait window PresentReceiveConfirm
          expect text PresentBoxWindow/Pager/Page Page 1 of 1
          expect count PresentBoxWindow/Grid/PresentBoxItem 10)");
  EXPECT_EQ(box->CurrentPage(), 0);
}

TEST_F(PresentBoxTest, FailuresAmongSuccessesPassSilentlyAndAloneOpenTheFailureDialog) {
  OpenBox();
  ReceiveElsewhere(kFirstPresents - 1);
  Play(R"(tap PresentBoxWindow/Unreceived/ReceiveAll
          wait window PresentReceiveConfirm
          expect count PresentReceiveConfirm/Single 1
          expect contains PresentReceiveConfirm/Single/Name Water Shard x 2
          expect count CommonWindow 0
          tap PresentReceiveConfirm/Ok
          wait closed PresentReceiveConfirm
          wait node PresentBoxWindow/Empty)");

  // Nothing on the page shown can still be received.
  Play("server present 2 1 1 10\n tap PresentBoxWindow/Close\n wait closed PresentBox");
  OpenBox();
  ReceiveElsewhere(2);
  Play(R"(tap PresentBoxWindow/Unreceived/ReceiveAll
          wait window CommonWindow
          expect text CommonWindow/Title Could not receive
          expect count PresentReceiveConfirm 0)");
}

TEST_F(PresentBoxTest, APooledRowHidesTheIconOfAPresentWithoutAMasterRow) {
  constexpr int kUnknownItem = 999999;
  Play("server present 2 1 1 10\n server present 1 1 " + std::to_string(kUnknownItem) + " 1");
  OpenBox();
  Play(R"(wait node PresentBoxWindow/PresentBoxItem/IconRoot/Icon
          tap PresentBoxWindow/Pager/Next
          expect count PresentBoxWindow/Grid/PresentBoxItem 1
          wait gone PresentBoxWindow/PresentBoxItem/IconRoot/Icon)");
}

// A present that a full box cannot take opens that box's window, the monster box's before the item box's.
TEST_F(PresentBoxTest, AFullBoxRefusesItsPresentAndOffersItsExtension) {
  ReceiveElsewhere(kFirstPresents);
  InWorld([&](server::World& world) {
    server::Player player = world.players.FindByCode(m_play.userCode).value();
    player.monsterBox = world.monsters.Count(player.id);
    player.itemBox = world.items.Total(player.id);
    world.players.Save(player);
    return 0;
  });
  Play("server present 1 1 101 1\n server present 1 2 1100011 1");
  OpenBox();
  Play(R"(tap PresentBoxWindow/Unreceived/ReceiveAll
          wait window LimitMonsterBoxWindow
          expect count ItemBoxExtensionWindow 0
          expect count PresentReceiveConfirm 0
          expect count CommonWindow 0
          tap LimitMonsterBoxDialog/Close
          wait closed LimitMonsterBoxWindow
          tap PresentBoxWindow/PresentBoxItem#1/Receive
          wait window ItemBoxExtensionWindow
          expect text ItemBoxExtensionWindow/Box/Name Item box
          tap ItemBoxExtensionWindow/Close
          wait closed ItemBoxExtensionWindow)");
  EXPECT_EQ(Waiting(), 2);
}

TEST_F(PresentBoxTest, TheReceivedTabShowsTheNewestFirst) {
  OpenBox();
  Play(R"(tap PresentBoxWindow/PresentBoxItem#1/Receive
          tap PresentReceiveConfirm/Ok
          wait closed PresentReceiveConfirm
          expect text PresentBoxWindow/PresentBoxItem#1/Title Pocket money)");
  m_play.Server().AdvanceClock(60);
  Play(R"(tap PresentBoxWindow/PresentBoxItem#1/Receive
          tap PresentReceiveConfirm/Ok
          wait closed PresentReceiveConfirm
          tap PresentBoxWindow/Unreceived/ReceivedTab
          expect text PresentBoxWindow/PresentBoxItem#1/Title Pocket money
          expect text PresentBoxWindow/PresentBoxItem#2/Title Welcome gift
          expect text PresentBoxWindow/Pager/Page Page 1 of 1)");
}

// Closing fetches the items first and the monsters next; the window goes only once both have come.
TEST_F(PresentBoxTest, ClosingRefreshesTheItemsThenTheMonstersAndASecondCloseDoesNothing) {
  UIPresentBoxWindow* box = OpenBox();
  Play(R"(tap PresentBoxWindow/Unreceived/ReceiveAll
          tap PresentReceiveConfirm/Ok
          wait closed PresentReceiveConfirm
          server stall /item/list)");
  const int items = m_play.Server().RequestCount("/item/list");
  const int monsters = m_play.Server().RequestCount("/monster/list");
  box->Close();
  box->Close();
  Play("wait 1");
  EXPECT_TRUE(box->IsOpend());
  EXPECT_EQ(m_play.Server().RequestCount("/monster/list"), monsters);
  Play("server clear\n wait closed PresentBox");
  EXPECT_EQ(m_play.Server().RequestCount("/item/list"), items + 1);
  EXPECT_EQ(m_play.Server().RequestCount("/monster/list"), monsters + 1);
}

// The connecting window goes with the receipt's reply, while the rows still show what has just been received.
TEST_F(PresentBoxTest, UntilTheListHasComeAgainAReceivedPresentCannotBeAskedForAgain) {
  OpenBox();
  Play(R"(server stall /present/list
          tap PresentBoxWindow/PresentBoxItem#1/Receive
          tap PresentReceiveConfirm/Ok
          wait closed PresentReceiveConfirm
          expect text PresentBoxWindow/PresentBoxItem#1/Title Welcome gift
          tap PresentBoxWindow/PresentBoxItem#1/Receive
          tap PresentBoxWindow/Unreceived/ReceiveAll
          wait 1.5
          expect requests /present/receive 1
          expect count CommonWindow 0
          expect count PresentReceiveConfirm 0
          server clear
          expect text PresentBoxWindow/PresentBoxItem#1/Title Pocket money
          tap PresentBoxWindow/PresentBoxItem#1/Receive
          wait window PresentReceiveConfirm
          expect requests /present/receive 2)");
  EXPECT_EQ(Waiting(), kFirstPresents - 2);
}

TEST_F(PresentBoxTest, TheRemainingTimeIsShownInTheLargestUnitThatFits) {
  const DateTime now(2026, 6, 1, 12);
  const struct {
    std::optional<DateTime> limit;
    const char* text;
  } cases[] = {{now + 24h, "1 days left"},         {now + 23h + 59min, "23 hours left"},
               {now + 59min, "59 minutes left"},   {now + 61s, "1 minutes left"},
               {now + 60s, "Under a minute left"}, {now + 30s, "Under a minute left"},
               {now - 1h, "Under a minute left"},  {std::nullopt, "No time limit"}};
  for (const auto& [limit, text] : cases) EXPECT_EQ(ReceiptLimitText(limit, now), text) << text;
}

}  // namespace
}  // namespace fk
