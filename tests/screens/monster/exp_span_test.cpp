/*
 * Checks which two neighbouring levels ExpSpan::Find puts around an experience value, and which
 * level LevelAt reads from it. Each case builds the experience from a level's total in the master
 * table plus an offset, so no totals are written here.
 */
#include "screens/monster/combine/exp_span.h"
#include "model/master/monster_master_model.h"
#include "tests/support/game_test.h"

namespace fk {
namespace {

constexpr int kSpecies = 1100011;  // up to level 10

struct SpanCase {
  int level;
  // The experience is that of reaching this level, and the offset.
  int reached, offset;
  // The expected levels at the two ends of the span.
  int now, next;
  bool isLevelMax;
  int levelAt;
};

class ExpSpanTest : public GameTest, public testing::WithParamInterface<SpanCase> {
 protected:
  void SetUp() override { SignIn(); }
  static int TotalExp(int level) {
    const auto species = MonsterMasterModel::GetModel()->GetData(kSpecies);
    return ExpMasterModel::GetModel()->GetData(species->MstExpsId, level)->TotalExp;
  }
};

TEST_P(ExpSpanTest, TheSpanLiesAroundTheExperience) {
  const SpanCase& wanted = GetParam();
  MonsterModelInfo monster;
  monster.MasterId = kSpecies;
  monster.Level = wanted.level;
  const int exp = TotalExp(wanted.reached) + wanted.offset;
  const std::optional<ExpSpan> span = ExpSpan::Find(monster, exp);
  ASSERT_TRUE(span.has_value());
  EXPECT_EQ(span->now.Level, wanted.now);
  EXPECT_EQ(span->next.Level, wanted.next);
  EXPECT_EQ(span->isLevelMax, wanted.isLevelMax);
  EXPECT_EQ(span->LevelAt(exp), wanted.levelAt);
}

// One point short of level 5 gives the span 4 to 5, and exactly its total gives 5 to 6. At the
// maximum the span stays 9 to 10, even with 500 points too many, or when a level 10 monster has
// only the experience of level 3.
INSTANTIATE_TEST_SUITE_P(, ExpSpanTest,
                         testing::Values(SpanCase{3, 3, 0, 3, 4, false, 3}, SpanCase{3, 5, -1, 4, 5, false, 4},
                                         SpanCase{3, 5, 0, 5, 6, false, 5}, SpanCase{3, 10, -1, 9, 10, false, 9},
                                         SpanCase{3, 10, 0, 9, 10, true, 10}, SpanCase{3, 10, 500, 9, 10, true, 10},
                                         SpanCase{10, 10, 0, 9, 10, true, 10}, SpanCase{10, 3, 0, 9, 10, true, 10}));

}  // namespace
}  // namespace fk
