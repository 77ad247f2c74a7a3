/*
 * Checks the numbers that the field screen draws: the war status and monster counter in the
 * header, and the window that counts up the coins of a result. The header tests change the models
 * and read back the names of the digit sprites. The result tests pass amounts straight to the
 * window, then follow its texts, its closing callback and its ticking sound.
 */
#include "engine/audio/audio_source.h"
#include "model/account/user_model.h"
#include "model/field/field_cell_model.h"
#include "model/master/general_master_model.h"
#include "screens/home/field/ui_field_result.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

using FieldWindowsTest = GameTest;
using enum eInfluenceType;

// The sprites of one number of the war status, from left to right.
std::string Share(int slot) {
  // Only active digits are found, so a share of 2 gives one name and 100 gives three. Slots count
  // from 0.
  std::string names;
  for (const char* digit : {"Hundreds", "Tens", "Ones"}) {
    for (Node* node : drive::FindActive("Share" + std::to_string(slot) + "/" + digit)) {
      names += (names.empty() ? "" : " ") + node->Get<Sprite>()->SpriteName();
    }
  }
  return names;
}

// Whether the coins tick, as they do while a number of the result counts up.
bool CoinsTick() {
  return std::ranges::any_of(drive::ActiveNodes(), [](const Node* node) {
    // A node may have no source, and a source may have no clip, so both are checked before the
    // name is read.
    const AudioSource* source = node->Get<AudioSource>();
    return source && source->IsPlaying() && source->Clip() && source->Clip()->Name() == "se262";
  });
}

// Gives a run of neighbouring cells to one influence, replacing whoever held them before.
void Hold(int firstCell, int count, eInfluenceType influence) {
  for (int i = 0; i < count; ++i) FieldCellModel::GetModel()->UpdateCell(firstCell + i, influence);
}

TEST_F(FieldWindowsTest, TheWarStatusPutsThePlayerFirstAndRoundsUp) {
  SignIn();
  UserModel::GetModel()->UpdateSelfInfluenceId(static_cast<int>(eGREEN));
  CreateWindow(ResourceId::FieldHeader)->Open();
  Hold(0, 63, eBLUE);
  // Blue holds all 63 cells, which makes 100. It sits in slot 2 because the player's green has
  // moved to the front, ahead of red.
  EXPECT_EQ(Share(2), "blue_1 blue_0 blue_0");
  // Green now has 1 of 63 cells, 1.6 percent, shown as 2. Blue has 62, or 98.4 percent, shown as
  // 99. Since each share is rounded up, the numbers may add up to more than 100.
  Hold(0, 1, eGREEN);
  EXPECT_EQ(Share(0), "green_2");
  EXPECT_EQ(Share(1), "red_0");
  EXPECT_EQ(Share(2), "blue_9 blue_9");

  const auto bar = [](const char* name) { return drive::FindActive(name).at(0)->Get<ProgressBar>()->Value(); };
  // The bars use exact shares, not the rounded ones. Layer2 is full because it covers green's 1/63
  // and blue's 62/63 together.
  EXPECT_FLOAT_EQ(bar("Layer0"), 1.f / 63);
  EXPECT_FLOAT_EQ(bar("Layer1"), 0);
  EXPECT_FLOAT_EQ(bar("Layer2"), 1);
}

TEST_F(FieldWindowsTest, APlayerWithoutAnInfluenceKeepsTheUsualOrder) {
  SignIn();
  UserModel::GetModel()->UpdateSelfInfluenceId(0);
  CreateWindow(ResourceId::FieldHeader)->Open();
  Hold(0, 2, eBLACK);
  EXPECT_EQ(Share(0), "red_0");
  // 2 of 63 cells are 3.2 percent, rounded up to 4.
  EXPECT_EQ(Share(3), "black_4");
}

// The counter's digits, tens first; a digit switched off shows as "-", one never set as "".
std::string Digits(const char* tens, const char* ones) {
  const auto shown = [](const char* name) {
    const Sprite* sprite = drive::FindActive(std::string("MonsterCounter/") + name).at(0)->Get<Sprite>();
    return sprite->IsEnabled() ? sprite->SpriteName() : "-";
  };
  return shown(tens) + " " + shown(ones);
}

TEST_F(FieldWindowsTest, TheMonsterCounterShowsTensOnlyWhenThereAreAny) {
  SignIn();
  const struct {
    int max;
    const char* shown;
  } cases[] = {
      {10, "black_1 black_0"},
      {12, "black_1 black_2"},
      // One digit leaves the tens as laid out, with no sprite.
      {7, " black_7"},
  };
  for (const auto& row : cases) {
    GeneralMasterModel::GetModel()->UpdateGenerals({{"limit", "same_influence_field_monster", row.max}});
    UIBase* header = CreateWindow(ResourceId::FieldHeader);
    header->Open();
    EXPECT_EQ(Digits("MaxTens", "MaxOnes"), row.shown) << row.max;
    // No monster is on the field.
    EXPECT_EQ(Digits("Tens", "Ones"), "- black_0");
    // The old header has to be gone before the next round, since Digits reads the first match and
    // could pick up the old digits.
    header->GetNode()->Destroy();
    m_play.RunFrame();
  }
}

TEST_F(FieldWindowsTest, TheResultCountsUpAndHugeAmountsDoNotWrap) {
  SignIn();
  const int coins = UserModel::GetModel()->Self()->Coin;
  int closings = 0;
  const auto show = [&](BattleScreenResultResponse amounts) {
    auto* result = CreateWindow<UIFieldResult>(ResourceId::FieldResultWindow);
    result->Init({{amounts}}, Unowned([&] { ++closings; }));
    result->Open();
  };
  // 30 moves at 2 coins and 12 kills at 5 make 60 each, so 120 in total.
  show({.Movecnt = 30, .Coinpermove = 2, .Killcnt = 12, .Coinperkill = 5});
  Play(R"(expect text Defeated/Count 12体
          expect text Moved/Count 30マス
          expect covered FieldResult/Ok
          expect text Total/Value 120
          tap FieldResult/Ok
          wait closed FieldResultWindow)");
  EXPECT_EQ(closings, 1);

  // In 32 bits the first product would wrap to 1, and the second, 2 to the power of 32, to 0. The
  // window must show its upper limit instead.
  show({.Movecnt = 0xFFFFFFFF, .Coinpermove = 0xFFFFFFFF, .Killcnt = 1 << 20, .Coinperkill = 1 << 12});
  // The tap lands away from the Ok button, and the final amounts must be on show a tenth of a
  // second later.
  Play("wait window FieldResultWindow\ntap 20 20\nwait 0.1");
  for (const char* amount : {"Defeated/Value", "Moved/Value", "Total/Value"}) {
    EXPECT_EQ(drive::TextOf(*drive::FindActive(amount).at(0)), "999999+") << amount;
  }
  Play("expect text Defeated/Count 999999+体");
  // The window only shows the coins; they came with the room's answer.
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, coins);
}

TEST_F(FieldWindowsTest, TheCoinsStopTickingWhenTheResultGoesAway) {
  SignIn();
  auto* result = CreateWindow<UIFieldResult>(ResourceId::FieldResultWindow);
  result->Init({{{.Movecnt = 500'000, .Coinpermove = 1}}}, nullptr);
  result->Open();
  RunUntil(CoinsTick);
  // Switches the node off in the middle of the count, without the window being closed in the usual
  // way.
  result->GetNode()->SetActive(false);
  m_play.RunSeconds(0.1);
  EXPECT_FALSE(CoinsTick());
}

}  // namespace
}  // namespace fk
