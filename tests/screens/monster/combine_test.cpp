/*
 * Plays tap scripts through the combine screens and compares what they show with the client's
 * models and the server's world. A test enters the monster scene, chooses a base and then
 * materials, and taps on through the confirmation to the result. The base has to be chosen first:
 * that step opens the material window and fills m_base, which later checks read. Some tests change
 * coins, favourites or master rows in between to see what the screens then refuse.
 */
#include "model/master/growth_master_models.h"
#include "model/monster/combine_monster_model.h"
#include "model/monster/sort_config.h"
#include "screens/monster/combine/ui_combine_preview.h"
#include "tests/screens/monster/monster_scene_test.h"

namespace fk {
namespace {

constexpr const char* kMaterials = "CombineMaterialSelectWindow";
// These name nodes under both the preview and the result window's status, so one loop can compare
// the two.
constexpr const char* kStats[] = {"Level", "Hp", "Attack", "Defense", "Ap"};

class CombineTest : public MonsterSceneTest {
 protected:
  // Chooses the first monster of the species as the base, and goes on to the materials.
  void ChooseBase(int species) {
    // The menu must already be open, so Enter comes first.
    Play("tap MonsterMenuWindow/Combine\nwait window CombineBaseSelectWindow");
    const std::string icon =
        IconOf("CombineBaseSelectWindow", [&](const MonsterModelInfo& monster) { return monster.MasterId == species; });
    Play("tap " + icon + "\ntap CombineBaseSelectWindow/Ok/On\nwait window CombineMaterialSelectWindow");
    // The tests read this same object again after combining, when its Level has risen, so the old
    // level is only there beforehand.
    m_base = CombineMonsterModel::GetModel()->SelectedBaseMonster();
    ASSERT_EQ(m_base->MasterId, species);
  }
  // Taps that many of the icons that take a tap, from the lowest level up.
  void ChooseMaterials(size_t count) {
    // TapUnmasked walks the icons by index, so the order has to be set before the first tap.
    SortConfig::instance()->SetMonsterListSortType(SortConfig::SortType::Level);
    SortConfig::instance()->SetMonsterListOrderType(SortConfig::OrderType::Asc);
    // The count is checked before each tap, so a choice that is already large enough gets no more
    // taps.
    TapUnmasked(kMaterials, [count] { return Materials().size() >= count; });
  }
  static bool IsPreviewLevelMax() {
    return drive::FindActive(kMaterials + std::string("/Preview")).at(0)->Get<UICombinePreview>()->IsPreviewLevelMax();
  }
  // Gives the model's own list, which changes as materials are chosen or dropped. Keep the
  // element, not the reference, to remember a material.
  static const MonsterModelInfoList& Materials() { return CombineMonsterModel::GetModel()->SelectedMaterialMonsters(); }
  // The first roll of the server's dice is no critical success.
  void RollNoCriticalSuccess() {
    // Tries seeds from 1 up until a fresh dice fails its first roll, then gives the server a dice
    // with that seed. It needs a percentage at which a roll can fail, or the search would not end.
    uint64_t seed = 1;
    while (server::Dice(seed).Chance(World().masters.General("combine_critical_percent"))) ++seed;
    World().Transact([&] { World().dice = server::Dice(seed); });
  }

  MonsterModelInfoPtr m_base;
};

constexpr int kBelowMaximum = 1100021;  // level 3 of 10
constexpr int kAtMaximum = 1100011;     // level 10 of 10

TEST_F(CombineTest, TheResultShowsWhatThePreviewPromised) {
  Enter();
  // The preview cannot foresee a critical success, so the roll is settled before anything is
  // combined.
  RollNoCriticalSuccess();
  ChooseBase(kBelowMaximum);
  // Read before combining, as the price is later checked against this amount.
  const int coins = UserModel::GetModel()->Self()->Coin;
  ChooseMaterials(3);
  // Shown reads the text as it stands at that moment, so the preview gets time to settle first.
  Play("wait 1");
  std::map<std::string, int> promised;
  for (const char* stat : kStats) promised[stat] = Shown(kMaterials + std::string("/Preview/") + stat + "/After");
  const int price = Shown(kMaterials + std::string("/Price/Value"));
  // Without a gained level, the comparison with the result would prove little.
  EXPECT_GT(promised["Level"], m_base->Level);
  EXPECT_EQ(price, CombineMonsterModel::GetModel()->CalcCombinePrice());

  Play(R"(tap CombineMaterialSelectWindow/Ok/On
          wait window ConfirmCombineWindow
          expect count ConfirmCombineWindow/Grid/Icon 3
          tap ConfirmCombineWindow/Ok
          wait window CombineResultWindow
          wait node CombineResultWindow/Buttons
          wait 2
          expect count CombineResultWindow/Title/Success 1)");
  for (const char* stat : kStats) {
    EXPECT_EQ(Shown(std::string("CombineResultWindow/Status/") + stat + "/After"), promised[stat]) << stat;
  }
  EXPECT_EQ(m_base->Level, promised["Level"]);
  // The price has to be gone from the client's copy of the coins and from the server's player
  // alike.
  EXPECT_EQ(UserModel::GetModel()->Self()->Coin, coins - price);
  EXPECT_EQ(World().Transact([&] { return World().players.Find(SelfId())->coins; }), coins - price);
}

// The strongest materials take the base to its maximum, and it can be evolved straight away.
TEST_F(CombineTest, AMonsterCombinedToItsMaximumIsOfferedEvolution) {
  Enter();
  ChooseBase(kBelowMaximum);
  SortConfig::instance()->SetMonsterListOrderType(SortConfig::OrderType::Desc);
  // Stops at the first material that brings the preview to the maximum, so the number of materials
  // is left open.
  TapUnmasked(kMaterials, IsPreviewLevelMax);
  // At the maximum there is nothing more to combine, so Again is absent and Evolve leads on.
  Play(R"(tap CombineMaterialSelectWindow/Ok/On
          tap ConfirmCombineWindow/Ok
          wait window CombineResultWindow
          wait node CombineResultWindow/Buttons
          expect count CombineResultWindow/ThisMonster/Again 0
          tap CombineResultWindow/ThisMonster/Evolve
          wait scene MonsterScene
          wait window EvolutionTypeSelectWindow)");
  EXPECT_EQ(m_base->Level, m_base->Master()->MaxLevel);
  // The evolution window already holds this monster as its base, without a visit to the base
  // selection.
  Play("expect text EvolutionTypeSelectWindow/Base/Name " + m_base->DispName() +
       "\nexpect count EvolutionTypeSelectWindow/Evolve 1");
}

TEST_F(CombineTest, OnlyCoinsEnoughForThePriceOpenTheConfirmation) {
  Enter();
  ChooseBase(kBelowMaximum);
  ChooseMaterials(2);
  // The price depends on the materials, so it is worked out after they are chosen.
  const int price = CombineMonsterModel::GetModel()->CalcCombinePrice();
  // Only the client's coins are set, one short of the price and later equal to it. The server's
  // player is not touched, so it is the client's own check that is tried on both sides of its
  // limit.
  UserModel::GetModel()->Self()->SetCoin(price - 1);
  Play(R"(tap CombineMaterialSelectWindow/Ok/On
          wait window CommonWindow
          expect text CommonWindow/Title Not Enough Coins
          expect count ConfirmCombineWindow 0
          tap CommonWindow/Ok
          wait closed CommonWindow
          wait 1)");
  UserModel::GetModel()->Self()->SetCoin(price);
  Play("tap CombineMaterialSelectWindow/Ok/On\nwait window ConfirmCombineWindow");
  // The refusal has not cost the player the choice: both materials are still there.
  EXPECT_EQ(Materials().size(), 2u);
}

// Favouring a chosen material through its status drops it, and what is left is never sent.
TEST_F(CombineTest, AMaterialThatBecomesAFavouriteIsNotSpent) {
  Enter();
  ChooseBase(kBelowMaximum);
  ChooseMaterials(1);
  // Held by pointer, because the list it comes from is about to become empty.
  const MonsterModelInfoPtr material = Materials().front();
  Play("tap CombineMaterialSelectWindow/Ok/On\nwait window ConfirmCombineWindow");
  // Sent while the confirmation is already open, so its Ok is then tapped with no materials left.
  MonsterModel::GetModel()->RequestMonsterFavorite(material->Id, ApiDefine::FavoriteType::Favorite_2);
  RunUntil([] { return Materials().empty(); });
  Play(R"(expect count CombineMaterialSelectWindow/Ok/On 0
          tap ConfirmCombineWindow/Ok
          wait closed ConfirmCombineWindow
          wait 1
          expect requests /combine/monster 0)");
  EXPECT_NE(Owned(material->Id), nullptr);
}

// With rows in its table past its maximum level, a base at the maximum still takes nothing.
TEST_F(CombineTest, ABaseAtItsMaximumLevelTakesNoMaterials) {
  Enter();
  const auto species = MonsterMasterModel::GetModel()->GetData(kAtMaximum);
  // The added row is for level 11, as this species ends at 10. Without it, the end of the table
  // alone could stop the base, and the check against the maximum level would go untested.
  ExpMasterModel::GetModel()->UpdateExps(
      {{.Id = species->MstExpsId, .Level = species->MaxLevel + 1, .Exp = 1'000'000}});
  ChooseBase(kAtMaximum);
  ASSERT_EQ(m_base->Level, species->MaxLevel);
  // Any monster will do, so this gives the first icon once the list shows it.
  const std::string icon = IconOf(kMaterials, [](const MonsterModelInfo&) { return true; });
  EXPECT_TRUE(IsMasked(icon));
  Play("tap " + icon + "\nwait 0.5\nexpect count CombineMaterialSelectWindow/Ok/On 0");
  EXPECT_TRUE(Materials().empty());
}

// One way to break a species: the error text to allow, and the MonsterData field whose table id is
// replaced by one without rows.
struct BrokenTable {
  const char* what;
  int MonsterData::* table;
  // Whether materials can still be chosen.
  bool isChoosable;
};

class CombineTableTest : public CombineTest, public testing::WithParamInterface<BrokenTable> {};

// The preview keeps what it shows; the missing row is logged.
TEST_P(CombineTableTest, AMissingRowLeavesThePreviewAsItWas) {
  m_play.AllowError(GetParam().what);
  Enter();
  // Done before the base is chosen, so the preview meets the broken id from the start. The plain
  // pointer is needed because a smart pointer has no ->* operator, and GetParam().table is
  // evaluated before ->* applies it.
  MonsterMasterModel::GetModel()->GetData(kBelowMaximum).get()->*GetParam().table = 999'999;
  ChooseBase(kBelowMaximum);
  const std::string level = kMaterials + std::string("/Preview/Level/After");
  const int shown = Shown(level);
  // A favourite cannot be a material, so tapping one would say nothing about the broken table.
  const std::string icon = IconOf(kMaterials, [](const MonsterModelInfo& monster) { return !monster.IsFavorite(); });
  Play("tap " + icon + "\nwait 1");
  // Without experience rows the tap chooses nothing; without parameters the material is chosen,
  // though the preview stays the same.
  EXPECT_EQ(Materials().size(), GetParam().isChoosable ? 1u : 0u);
  EXPECT_EQ(Shown(level), shown);
}

INSTANTIATE_TEST_SUITE_P(, CombineTableTest,
                         testing::Values(BrokenTable{"経験値テーブル", &MonsterData::MstExpsId, false},
                                         BrokenTable{"no parameters", &MonsterData::MstParametersId, true}));

}  // namespace
}  // namespace fk
