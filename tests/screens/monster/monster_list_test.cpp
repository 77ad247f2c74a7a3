/*
 * Checks how the field's monster list and monster box set and clear the one selection that
 * MonsterModel holds. The tests tap icons, filters and buttons, then compare the model's selected
 * monster with what is on screen. BoxFlag tells a monster in the box from one placed on the field,
 * and the battle filter shows only the placed ones.
 */
#include "model/monster/monster_model.h"
#include "tests/field/field_test.h"
#include "tools/drive/screen.h"
#include "ui/framework/icons/ui_monster_list_icon.h"

namespace fk {
namespace {

MonsterModelInfoPtr Selected() { return MonsterModel::GetModel()->SelectedMonster(); }

MonsterModelInfoPtr MonsterOf(const std::string& icon) {
  return drive::FindActive(icon).at(0)->Get<UIMonsterListIcon>()->MonsterInfo();
}

class MonsterListTest : public FieldTest {
 protected:
  // Selects the monster of the list's first icon that passes, and gives the icon's path.
  std::string Select(const std::function<bool(const MonsterModelInfo&)>& passes) {
    // The loop has no bound of its own: if no icon passes, at(0) in MonsterOf throws once the
    // icons run out.
    for (int i = 0;; ++i) {
      const std::string icon = "MonsterList/Icon" + std::to_string(i);
      if (!passes(*MonsterOf(icon))) continue;
      // A tap on the monster already selected could deselect it, so that one is left alone.
      if (Selected() != MonsterOf(icon)) Play("tap " + icon);
      return icon;
    }
  }
};

TEST_F(MonsterListTest, ItOpensUnfilteredOnItsFirstMonsterAndLeavesNoneToPlace) {
  Enter();
  Play(R"(tap FieldMonsterBox/List
          tap MonsterList/FilterBattle
          wait node MonsterList/Empty
          expect contains MonsterList/Count/Value 24/
          tap MonsterList/Back
          wait closed MonsterList)");
  EXPECT_EQ(Selected(), nullptr);

  // Icon23 is the last of 24, so its presence shows that the filter did not outlive the closed
  // list.
  Play("tap FieldMonsterBox/List\nwait window MonsterList\nwait node MonsterList/Icon23");
  const MonsterModelInfoPtr first = Selected();
  ASSERT_NE(first, nullptr);
  const auto arrow = [] { return drive::FindActive("MonsterList/Order/Icon").at(0)->Get<Sprite>()->GetFlip(); };
  const Flip before = arrow();
  // The mark stays with the monster when the order turns round.
  Play("tap MonsterList/Order\nwait node MonsterList/Icon23/Selection\nexpect count MonsterList/Selection 1");
  EXPECT_EQ(Selected(), first);
  EXPECT_NE(arrow(), before);
  EXPECT_EQ(arrow(), SortConfig::instance()->MonsterListOrderType() == SortConfig::OrderType::Asc ? Flip::Vertically
                                                                                                  : Flip::Nothing);
}

// Its card would otherwise stay, and call home a monster that the list no longer shows.
TEST_F(MonsterListTest, AMonsterThatLeavesTheListIsNoLongerSelected) {
  Enter();
  // One monster is placed first, so that the battle filter has a single icon to show.
  Play("field place FieldMonsterBox/Icon0 3,7\ntap FieldMonsterBox/List\nwait window MonsterList");
  Select([](const MonsterModelInfo& monster) { return monster.BoxFlag; });
  ASSERT_TRUE(Selected() && Selected()->BoxFlag);
  Play("tap MonsterList/FilterBattle\nwait gone MonsterList/Icon1");
  EXPECT_EQ(Selected(), nullptr);

  const std::string icon = Select([](const MonsterModelInfo& monster) { return !monster.BoxFlag; });
  const MonsterModelInfoPtr placed = MonsterOf(icon);
  ASSERT_EQ(Selected(), placed);
  // Coming home sets BoxFlag again, which takes the last monster out of the filtered list.
  Play("wait enabled MonsterList/ComeHome\ntap MonsterList/ComeHome\nwait node MonsterList/Empty");
  EXPECT_TRUE(placed->BoxFlag);
  EXPECT_EQ(Selected(), nullptr);
  Node* detail = drive::FindActive("MonsterList/Detail").at(0);
  // The card slides out to the left, so its position is awaited, not checked at once.
  RunUntil([&] { return detail->Position().x <= -640; });
}

TEST_F(MonsterListTest, TheBoxSelectsNothingWhileTheBlockIsFull) {
  EnterEmpty();
  Play("tap FieldMonsterBox/Icon0");
  EXPECT_NE(Selected(), nullptr);
  Play("tap FieldMonsterBox/Icon0");
  EXPECT_EQ(Selected(), nullptr);

  // Fills the block row by row: the remainder is the column and the quotient the row, so cell
  // kBlockColumns is column 0 of row 1.
  for (int cell = 0; !Monsters().IsBlockFull(); ++cell)
    Put(Vec2(cell % kBlockColumns, cell / kBlockColumns), eInfluenceType::eRED);
  Play("tap FieldMonsterBox/Icon0\nwait node FieldMonsterBox/Toast\nwait gone FieldMonsterBox/Toast");
  EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
}  // namespace fk
