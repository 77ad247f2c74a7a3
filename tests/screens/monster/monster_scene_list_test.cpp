#include "tests/screens/monster/monster_scene_test.h"

namespace fk {
namespace {

using MonsterSceneListTest = MonsterSceneTest;

MonsterModelInfoPtr Selected() { return MonsterModel::GetModel()->SelectedMonster(); }

// One filter at a time is on, and the count is of every monster whatever is shown.
TEST_F(MonsterSceneListTest, TheFiltersTakeTurnsAndTheCountStays) {
  Enter();
  Play("tap MonsterMenuWindow/List\nwait window MonsterList2\nwait node MonsterList2/Detail");
  ASSERT_NE(Selected(), nullptr);
  struct Step {
    const char* filter;
    // Of each mark, the veteran owns one.
    int shown;
  };
  for (const Step& step : {Step{"Filter1", 1}, Step{"Filter2", 1}, Step{"FilterBattle", 0}, Step{"FilterBattle", 24}}) {
    Play(std::string("tap MonsterList2/") + step.filter + "\nwait 0.2\nexpect count MonsterList2/Icon" +
         std::to_string(step.shown) + " 0\nexpect text MonsterList2/Count/Value 24/50");
    if (step.shown > 0) Play("expect count MonsterList2/Icon" + std::to_string(step.shown - 1) + " 1");
  }
  Play("expect count MonsterList2/Filter1/On 0\nexpect count MonsterList2/Filter2/On 0");

  // The battle filter showed none, and so left none selected; a second tap deselects.
  EXPECT_EQ(Selected(), nullptr);
  Play("tap MonsterList2/Icon0");
  EXPECT_NE(Selected(), nullptr);
  Play("tap MonsterList2/Icon0");
  EXPECT_EQ(Selected(), nullptr);
  Play(R"(tap MonsterList2/Back
          wait window MonsterMenuWindow
          tap MonsterMenuWindow/List
          wait node MonsterList2/Icon0/Selection)");
  EXPECT_NE(Selected(), nullptr);
}

}  // namespace
}  // namespace fk
