#include "model/master/growth_master_models.h"
#include "model/monster/evolution_monster_model.h"
#include "tests/screens/monster/monster_scene_test.h"

namespace fk {
namespace {

constexpr int kWithoutEvolutions = 1100031;
constexpr int kReady = 1100011;  // at its maximum level, with what evolving into kTarget needs in stock
constexpr int kTarget = 1100012;
constexpr int kUnusedTable = 999'999;

class EvolutionTest : public MonsterSceneTest {
 protected:
  void ChooseBase(int species) {
    Play("tap MonsterMenuWindow/Evolve\nwait window EvolutionBaseSelectWindow");
    const std::string icon = IconOf("EvolutionBaseSelectWindow",
                                    [&](const MonsterModelInfo& monster) { return monster.MasterId == species; });
    Play("tap " + icon + "\ntap EvolutionBaseSelectWindow/Ok/On\nwait window EvolutionTypeSelectWindow");
  }
  // What evolving into the target uses up, as the client reads it.
  static void SetNeeds(const std::vector<int>& itemIds) {
    std::vector<ResponseMstEvolItemData> rows;
    for (const int item : itemIds) rows.push_back({.Id = kUnusedTable, .Type = 1, .ItemId = item, .Num = 1});
    EvolItemMasterModel::GetModel()->UpdateData(rows);
    MonsterMasterModel::GetModel()->GetData(kTarget)->MstEvolItemsId = kUnusedTable;
  }
};

TEST_F(EvolutionTest, ABaseWithoutEvolutionsShowsNoTargets) {
  Enter();
  ChooseBase(kWithoutEvolutions);
  Play("expect count EvolutionTypeSelectWindow/NoEvolution 1\nexpect count EvolutionTypeSelectWindow/Buttons 0");
}

// More needs than the card has slots fill the slots; the effect has no places for them and plays without items.
TEST_F(EvolutionTest, MoreNeedsThanPlacesLeaveOutTheItemsAndNothingElse) {
  Enter();
  SetNeeds({601, 602, 603, 604, 605});
  ChooseBase(kReady);
  Play(R"(expect count EvolutionTypeSelectWindow/Slot4/On 1
          tap EvolutionTypeSelectWindow/Evolve
          tap ConfirmEvolutionWindow/Ok
          wait scene EffectScene
          wait node EvolutionEffect/Skip
          wait 1
          expect count EvolutionEffect/Ring/Items4 0
          wait node EvolutionEffect/Touch)");
}

// The effect is skipped, its monster's status shown, and the monster scene entered again with nothing chosen.
TEST_F(EvolutionTest, AnEvolutionThatSpentNothingIsPlayedAndSkipped) {
  Enter();
  ChooseBase(kReady);
  const MonsterModelInfoPtr base = EvolutionMonsterModel::GetModel()->SelectedBaseMonster();
  Play("tap EvolutionTypeSelectWindow/Evolve\nwait window ConfirmEvolutionWindow");
  SetNeeds({});
  Play(R"(tap ConfirmEvolutionWindow/Ok
          wait scene EffectScene
          wait node EvolutionEffect/Skip
          tap EvolutionEffect/Skip
          wait node EvolutionEffect/Touch 3
          tap EvolutionEffect/Touch
          wait window MonsterStatus)");
  EXPECT_EQ(Owned(base->Id)->MasterId, kTarget);
  Play("back\nwait scene MonsterScene\nwait window EvolutionBaseSelectWindow");
  EXPECT_EQ(EvolutionMonsterModel::GetModel()->SelectedBaseMonster(), nullptr);
  Play("expect count MonsterMenuWindow 0");
}

}  // namespace
}  // namespace fk
