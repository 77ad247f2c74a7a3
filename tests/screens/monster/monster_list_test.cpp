#include "model/monster/monster_model.h"
#include "tests/field/field_test.h"

namespace fk {
namespace {

using MonsterListTest = FieldTest;

MonsterModelInfoPtr Selected() { return MonsterModel::GetModel()->SelectedMonster(); }

TEST_F(MonsterListTest, ItOpensUnfilteredOnItsFirstMonsterAndLeavesNoneToPlace) {
  Enter();
  Play(R"(tap FieldMonsterBox/List
          tap MonsterList/FilterBattle
          wait node MonsterList/Empty
          expect contains MonsterList/Count/Value 24/
          tap MonsterList/Back
          wait closed MonsterList)");
  EXPECT_EQ(Selected(), nullptr);

  Play("tap FieldMonsterBox/List\nwait window MonsterList\nwait node MonsterList/Icon23");
  const MonsterModelInfoPtr first = Selected();
  ASSERT_NE(first, nullptr);
  // The mark stays with the monster when the order turns round.
  Play("tap MonsterList/Order\nwait node MonsterList/Icon23/Selection\nexpect count MonsterList/Selection 1");
  EXPECT_EQ(Selected(), first);
}

TEST_F(MonsterListTest, TheBoxSelectsNothingWhileTheBlockIsFull) {
  EnterEmpty();
  Play("tap FieldMonsterBox/Icon0");
  EXPECT_NE(Selected(), nullptr);
  Play("tap FieldMonsterBox/Icon0");
  EXPECT_EQ(Selected(), nullptr);

  for (int cell = 0; !Monsters().IsBlockFull(); ++cell)
    Put(Vec2(cell % kBlockColumns, cell / kBlockColumns), eInfluenceType::eRED);
  Play("tap FieldMonsterBox/Icon0\nwait node FieldMonsterBox/Toast\nwait gone FieldMonsterBox/Toast");
  EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
}  // namespace fk
