/*
 * Checks the rules for owned monsters: HP recovery, the time-of-day buff, field reports, sorting,
 * combining, selling and evolution. The fixture loads a small master set and fixes the clock, then
 * Own puts records into MonsterModel and hands back the model's own objects, through which later
 * changes are seen. Expected numbers follow from the fixture's rows, so changing a row there
 * alters results in several tests.
 */
#include "model/item/item_model.h"
#include "model/master/general_master_model.h"
#include "model/master/growth_master_models.h"
#include "model/monster/combine_monster_model.h"
#include "model/monster/evolution_monster_model.h"
#include "model/monster/game_timer.h"
#include "model/monster/monster_model.h"
#include "model/monster/sell_monster_model.h"
#include "model/monster/sort_config.h"
#include "net/client/server_timer.h"
#include "tests/model/model_test.h"

namespace fk {
namespace {

using testing::ElementsAre;
using Order = SortConfig::OrderType;
using Sort = SortConfig::SortType;

constexpr int kUnknownSpecies = 99;

// Species 3 lacks a family, a recovery interval, a sell price and an experience table, and
// kUnknownSpecies has no master row at all, so the two stand for missing data.
class Monsters : public ModelTest {
 protected:
  // A species' place in lists is its id. The first is stronger by day and shares its family with the second.
  Monsters() {
    SetLocalTime(12, 0, 0);
    MonsterMasterModel::GetModel()->UpdateMonsters({
        {.MonsterId = 1,
         .SortId = 1,
         .BaseIdsJson = "[1]",
         .Name = "Ember",
         .MstExpsId = 1,
         .MaxLevel = 30,
         .AutoRecoveryInterval = 60,
         .PowerUpTimeType = 1,
         .SellPrice = 100,
         .BaseExp = 10},
        {.MonsterId = 2,
         .SortId = 2,
         .BaseIdsJson = "[2, 1]",
         .MstExpsId = 1,
         .MstEvolItemsId = 7,
         .AutoRecoveryInterval = 30,
         .PowerUpTimeType = 2,
         .SellPrice = 250,
         .BaseExp = 7},
        {.MonsterId = 3, .SortId = 3, .BaseExp = 10},
    });
    // Table 1 has rows for levels 3 and 5 alone. Their last values, 100 and 300, are what a
    // material of that level adds to the price of combining.
    ExpMasterModel::GetModel()->UpdateExps({{1, 3, 0, 100}, {1, 5, 0, 300}});
    GeneralMasterModel::GetModel()->UpdateGenerals({{"val", "time_type_power_up_rate", 130}});
  }

  static void SetLocalTime(int hour, int minute, int second) {
    ServerTimer::SetRequireUpdateFlag();
    ServerTimer::UpdateServerTime(UnixTime::FromDateTime({2030, 1, 2, hour, minute, second}), 0);
  }

  // Any id in the record is replaced. Ids count from 1 in the order of the calls, afresh for each
  // test, and the sort expectations and failure messages rely on that.
  MonsterModelInfoPtr Own(ResponseMonsterData record) {
    record.Id = ++m_lastId;
    MonsterModel::GetModel()->UpdateMonsterInfo(record);
    return MonsterModel::GetModel()->GetMonsterInfo(record.Id);
  }
  MonsterModelInfoPtr Own(int species, int level) { return Own({.MonsterId = species, .Level = level}); }

  static std::vector<int> SortedIds(Order order, Sort sort) {
    std::vector<int> ids;
    for (const auto& monster :
         SortConfig::SortingMonsters(MonsterModel::GetModel()->MonsterDic().Values(), order, sort))
      ids.push_back(monster->Id);
    return ids;
  }

 private:
  int m_lastId = 0;
};

TEST_F(Monsters, CurrentHp) {
  const struct {
    int species;
    bool inBox;
    int hp, maxHp, fullIn, current;
    bool canPlace;
  } cases[] = {
      {1, true, 40, 100, -1, 100, true},
      {1, true, 40, 100, 0, 100, true},
      {1, true, 40, 100, 1, 99, false},
      {1, true, 40, 100, 60, 99, false},
      {1, true, 40, 100, 61, 98, false},
      {1, true, 40, 100, 99999, 0, false},
      {1, false, 120, 100, 61, 100, false},
      {1, false, -5, 100, 0, 0, false},
      {1, true, 0, 0, 0, 0, false},
      {3, true, 40, 100, 61, 40, false},
      {kUnknownSpecies, true, 40, 100, 61, 40, false},
  };
  // In the box, HP is worked back from the time of full recovery, not from the stored 40: species
  // 1 gains one HP per 60 seconds, so 61 seconds left means 2 missing, or 98, and a long wait
  // stops at 0. Without an interval, or outside the box, the stored HP counts, held between 0 and
  // the maximum. Placing needs a boxed monster with full, nonzero HP.
  for (const auto& c : cases) {
    const auto monster = Own({.MonsterId = c.species,
                              .Hp = c.hp,
                              .MaxHp = c.maxHp,
                              .InBox = c.inBox,
                              .RecoveryTime = ServerTimer::Now() + c.fullIn});
    EXPECT_EQ(monster->CurrentHp(), c.current) << "case " << monster->Id;
    EXPECT_EQ(monster->CanPlace(), c.canPlace) << "case " << monster->Id;
  }
}

TEST_F(Monsters, TheBuffFollowsTheTimeOfDayInSinglePrecision) {
  // The rate of 130 percent gives 117 in exact arithmetic, but 1.3f lies just below 1.3, so the
  // float product is cut to 116. Double precision would give 117 and break this.
  const auto byDay = Own({.MonsterId = 1, .Attack = 90});
  const auto byNight = Own({.MonsterId = 2, .Attack = 90});
  EXPECT_EQ(byDay->BuffedAttack(), 116);
  EXPECT_EQ(byNight->BuffedAttack(), 90);
  EXPECT_EQ(Own({.MonsterId = kUnknownSpecies, .Attack = 90})->BuffedAttack(), 90);

  using enum ApiDefine::PowerUpTimeType;
  for (const auto& [hour, minute, second, expected] :
       {std::tuple(5, 59, 59, Night), {6, 0, 0, Day}, {17, 59, 59, Day}, {18, 0, 0, Night}, {0, 0, 0, Night}}) {
    SetLocalTime(hour, minute, second);
    EXPECT_EQ(GameTimer::GetCurrentPowerUpTimeType(), expected) << hour << ":" << minute;
  }
  // The loop leaves the clock at midnight, so the buff passes to species 2. Frames have to run
  // before the monsters made at noon show it.
  ASSERT_TRUE(RunUntil([&] { return byNight->BuffedAttack() == 116; }));
  EXPECT_EQ(byDay->BuffedAttack(), 90);
}

TEST_F(Monsters, FieldReportsChangeOnlyThePlayersOwn) {
  const auto model = MonsterModel::GetModel();
  const auto monster = Own({.MonsterId = 2, .InBox = true});
  model->SetSelectedMonster(monster);
  // Neither monster 77 nor item 5 is owned, so these reports must add no entry and leave the
  // selection alone.
  model->PlacementMonster({.Monsterid = 77});
  ItemModel::GetModel()->UseItem({{{.Itemid = 5, .Leftoversnum = 3}}});
  EXPECT_EQ(model->MonsterDic().size(), 1u);
  EXPECT_EQ(model->SelectedMonster(), monster);
  EXPECT_EQ(ItemModel::GetModel()->GetTotalItemNum(), 0);

  const MonsterInfo report{.Monsterid = 1, .Mstmonstersid = 2, .Cellid = 23, .Hp = 40, .Maxhp = 100};
  model->PlacementMonster(report);
  EXPECT_FALSE(model->SelectedMonster());
  // The cell id is split by its decimal digits: 23 is column 2, row 3.
  EXPECT_EQ(std::pair(monster->CellPosX, monster->CellPosY), std::pair(2, 3));
  EXPECT_EQ(monster->CurrentAddress(), "住所不明");
  model->ComeHomeMonster(report);
  // 60 HP are missing at 30 seconds each, which makes 1800 seconds.
  EXPECT_EQ(monster->HpRecoveryRemainingSec(), 1800);
  EXPECT_EQ(monster->CurrentHp(), 40);

  // A species that the master lacks keeps the monster listed, nameless, at the HP reported.
  model->ComeHomeMonster({.Monsterid = 1, .Mstmonstersid = kUnknownSpecies, .Hp = 70, .Maxhp = 100});
  EXPECT_EQ(model->MonsterDic().size(), 1u);
  // With no interval to go by, the 30 missing HP give no new time: the earlier 1800 stays, and the
  // HP is taken as reported.
  EXPECT_EQ(monster->HpRecoveryRemainingSec(), 1800);
  EXPECT_EQ(monster->CurrentHp(), 70);
  EXPECT_EQ(monster->DispName(), "");
}

TEST_F(Monsters, SortOrders) {
  Own({.MonsterId = 3, .Level = 10, .Favorite = 1});
  Own({.MonsterId = 1, .Level = 10});
  Own({.MonsterId = 2, .Level = 5, .Favorite = 3});
  Own({.MonsterId = 3, .Level = 10});
  Own({.MonsterId = kUnknownSpecies, .Level = 7});
  // Monsters 1, 2 and 4 tie at level 10. Species order puts 2 first in both directions; the ids
  // then follow the direction, 1 before 4 ascending and 4 before 1 descending.
  EXPECT_THAT(SortedIds(Order::Asc, Sort::Level), ElementsAre(3, 5, 2, 1, 4));
  EXPECT_THAT(SortedIds(Order::Desc, Sort::Level), ElementsAre(2, 4, 1, 5, 3));
  // Monsters without a favorite mark come last in both directions. Among them species order
  // follows the direction, with the unknown species lowest.
  EXPECT_THAT(SortedIds(Order::Asc, Sort::Favorite), ElementsAre(1, 3, 5, 2, 4));
  EXPECT_THAT(SortedIds(Order::Desc, Sort::Favorite), ElementsAre(3, 1, 4, 2, 5));
  // An unknown order sorts levels upwards and leaves ties by id, without the species step. An
  // unknown sort type leaves just the tie-breakers: species, then id.
  EXPECT_THAT(SortedIds(Order{5}, Sort::Level), ElementsAre(3, 5, 1, 2, 4));
  EXPECT_THAT(SortedIds(Order::Desc, Sort{9}), ElementsAre(5, 2, 3, 4, 1));
}

TEST_F(Monsters, TheSortSettingIsStoredBeforeItIsAnnounced) {
  SortConfig* config = SortConfig::instance();
  std::vector<Order> stored;
  // A fresh SortConfig reads what is stored, so the handler sees whether the write came first.
  // Setting Desc announces nothing, because it is already the setting.
  config->OnChangeMonsterListConfig += Unowned([&] { stored.push_back(SortConfig().MonsterListOrderType()); });
  config->SetMonsterListOrderType(Order::Desc);
  config->SetMonsterListOrderType(Order::Asc);
  EXPECT_THAT(stored, ElementsAre(Order::Asc));
}

TEST_F(Monsters, CombineAndSaleFormulas) {
  const auto base = Own(1, 1);
  // Experience is BaseExp times level, half as much again within a family and doubled when
  // critical: 10 * 3 = 30, then 45, then 90. Each material is cut to a whole number before adding:
  // 7 * 3 * 1.5 = 31.5 gives 31, and two give 62, not 63. The sale price ignores the level.
  // Without a base there is no experience, but both prices still hold.
  const struct {
    MonsterModelInfoPtr base;
    MonsterModelInfoList materials;
    bool critical;
    int exp, price, sale;
  } cases[] = {
      {base, {Own(3, 3)}, false, 30, 0, 0},
      {base, {Own(1, 3)}, false, 45, 100, 100},
      {base, {Own(1, 3)}, true, 90, 100, 100},
      {base, {Own(2, 3), Own(2, 3)}, false, 62, 200, 500},
      {Own(3, 1), {Own(1, 3), Own(2, 5)}, false, 65, 400, 350},
      {nullptr, {Own(1, 3)}, false, 0, 100, 100},
      {base, {Own(kUnknownSpecies, 3)}, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(CombineMonsterModel::CalcCombineExp(c.base, c.materials, c.critical), c.exp);
    EXPECT_EQ(CombineMonsterModel::CalcCombinePrice(c.materials), c.price);
    EXPECT_EQ(SellMonsterModel::CalcSellPrice(c.materials), c.sale);
  }
}

TEST_F(Monsters, ASelectionHoldsTen) {
  const auto model = CombineMonsterModel::GetModel();
  int added = 0;
  model->OnAddedMaterialMonster += Unowned([&](auto&&...) { ++added; });
  // The first is added with the flag false and so unannounced, and the eleventh is refused, which
  // leaves nine announcements for ten materials.
  for (int count = 0; count < 11; ++count) model->AddMaterialMonster(Own(1, 1), count > 0);
  EXPECT_EQ(model->SelectedMaterialMonsters().size(), 10u);
  EXPECT_EQ(added, 9);
}

TEST_F(Monsters, EvolutionNeedsTheLevelCapAndEveryMaterial) {
  const auto species = MonsterMasterModel::GetModel();
  const auto canEvolve = [&](int from, int level, int to) {
    return EvolutionMonsterModel::CheckEvolve(Own(from, level), species->GetData(to));
  };
  // Set 7, which the target species 2 names, asks for three of item 601 and one of 602. The level
  // cap is that of the source: 30 for species 1. Species 3 names no set, so nothing can evolve
  // into it.
  EvolItemMasterModel::GetModel()->UpdateData({{7, 1, 601, 3}, {7, 1, 602, 1}});
  ItemModel::GetModel()->UpdateItemInfo({601, 3});
  EXPECT_FALSE(canEvolve(1, 30, 2));
  ItemModel::GetModel()->UpdateItemInfo({602, 1});
  EXPECT_TRUE(canEvolve(1, 30, 2));
  EXPECT_FALSE(canEvolve(1, 29, 2));
  EXPECT_FALSE(canEvolve(1, 30, 3));
  EXPECT_FALSE(canEvolve(kUnknownSpecies, 30, 2));
}

}  // namespace

}  // namespace fk
