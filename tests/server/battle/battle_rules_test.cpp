/*
 * Checks the dice, the fight rules and the wild monsters of a block against the packed masters.
 * The fixed cases use fighters with round numbers and skills that act for certain, so the hits can
 * be compared exactly. A sweep over all pairs of species then takes real stats at random levels
 * and checks what must hold whatever the rolls. The dice are seeded, so a failure repeats.
 */
#include "server/battle/battle_rules.h"

#include <numeric>

#include "server/server_options.h"

namespace fk::server {
namespace {

using Hits = std::vector<uint32_t>;

class BattleRulesTest : public testing::Test {
 protected:
  // Deals 100 to its like, and its skill always acts; skill 0 never does.
  Fighter Plain(int skillId, int hp = 1000) {
    // The map owns the skill that the fighter points to. A std::map does not move its elements, so
    // pointers handed out earlier stay good as more skills are added.
    Skill& skill = m_certainSkills[skillId] = skillId ? m_masters.skills.at(skillId) : Skill{};
    skill.chance = 100;
    return {.hp = hp, .attack = 100, .defense = 100, .skill = &skill, .rallyAllies = 2};
  }

  Masters m_masters{PackedContentDir() / "server" / "masters"};
  std::map<int, Skill> m_certainSkills;
  Dice m_dice{1};
};

TEST(Dice, AnEmptyChoiceFailsTheRequestInsteadOfDividingByZero) {
  struct Choice {
    int weight = 0;
  };
  Dice dice(7);
  // Both bounds count: 3 to 3 leaves one result, and 0 to -1 leaves none.
  EXPECT_EQ(dice.Between(3, 3), 3);
  EXPECT_THROW(dice.Between(0, -1), std::invalid_argument);
  EXPECT_THROW(dice.Weighted(std::vector<Choice>{}), std::invalid_argument);
  EXPECT_THROW(dice.Weighted(std::vector<Choice>{{0}, {0}}), std::invalid_argument);
  EXPECT_EQ(dice.Weighted(std::vector<Choice>{{0}, {5}}).weight, 5);
}

TEST(Dice, FixedChancesComeOutSoAndLeaveTheLaterRollsToTheSeed) {
  Dice fixed(7), drawn(7);
  fixed.FixChances(true, 2);
  EXPECT_TRUE(fixed.Chance(0));
  EXPECT_TRUE(fixed.Chance(0));
  // Keeps the second dice level with the first, which has also been asked twice.
  drawn.Chance(0);
  drawn.Chance(0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(fixed.Chance(50), drawn.Chance(50)) << i;
  fixed.FixChances(false, -1);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(fixed.Chance(100)) << i;
}

// A plain duel deals 100 and gets 50 back. A knock-out deals the defender's whole 1000, so no blow
// comes back. The one taken along had 700 hp, and loses all of it to a defender that falls with 1.
TEST_F(BattleRulesTest, EachKindOfSkillChangesTheHits) {
  const struct {
    const char* name;
    Duel duel;
    Hits attacker, defender;
  } cases[] = {
      {"none", {Plain(0), Plain(0)}, {100}, {50}},
      {"chain of two", {Plain(0), Plain(0), 2}, {160}, {50}},
      {"attack up", {Plain(3), Plain(0)}, {180}, {50}},
      {"rally", {Plain(4), Plain(0)}, {146}, {50}},
      {"counter", {Plain(0), Plain(9)}, {100}, {50, 80}},
      {"double", {Plain(10), Plain(0)}, {100, 100}, {50}},
      {"defence up", {Plain(0), Plain(13)}, {80}, {50}},
      {"damage cut", {Plain(0), Plain(15)}, {50}, {50}},
      {"a neighbour's barrier", {Plain(0), Plain(0), 0, {Plain(0), Plain(15)}}, {50}, {50}},
      {"knock-out", {Plain(17), Plain(0)}, {1000}, {}},
      {"taken along", {Plain(0, 700), Plain(20, 1)}, {100}, {700}},
  };
  for (const auto& expected : cases) {
    const Duel duel = Fight(expected.duel, m_dice);
    EXPECT_EQ(duel.attackerHits, expected.attacker) << expected.name;
    EXPECT_EQ(duel.defenderHits, expected.defender) << expected.name;
  }

  // The second neighbour takes the whole hit for the defender, who stays at 1000 while the guard
  // drops from 1000 to 900.
  const Duel guarded = Fight({Plain(0), Plain(0), 0, {Plain(15), Plain(16)}}, m_dice);
  EXPECT_EQ(guarded.helper, 1);
  EXPECT_EQ(guarded.defender.hp, 1000);
  EXPECT_EQ(guarded.guards[1].hp, 900);
}

// What the field's replay of a battle counts on.
TEST_F(BattleRulesTest, EveryPairOfSpeciesFightsABattleThatCanBeShown) {
  const auto fighter = [&](const Species& species) {
    const Stats stats = species.StatsAt(m_dice.Between(1, species.maxLevel));
    return Fighter{species.element, m_dice.Between(1, stats.hp), stats.attack, stats.defense,
                   Plain(species.skill).skill};
  };
  // A hit may exceed what is left: 30 hp less a hit of 100 gives 0, not -70.
  const auto left = [](int hp, const Hits& hits) {
    return std::max(0, hp - std::accumulate(hits.begin(), hits.end(), 0));
  };
  const auto showable = testing::Each(testing::AllOf(testing::Ge(1), testing::Lt(10'000)));
  for (const auto& [attackerId, attacker] : m_masters.species) {
    for (const auto& [defenderId, defender] : m_masters.species) {
      const Duel before{fighter(attacker), fighter(defender), m_dice.Between(0, 9)};
      const Duel after = Fight(before, m_dice);
      ASSERT_FALSE(after.attackerHits.empty());
      // A defender that survives has to have struck back.
      ASSERT_TRUE(after.defender.hp == 0 || !after.defenderHits.empty());
      ASSERT_THAT(after.attackerHits, showable);
      ASSERT_THAT(after.defenderHits, showable);
      ASSERT_EQ(after.defender.hp, left(before.defender.hp, after.attackerHits));
      ASSERT_EQ(after.attacker.hp, left(before.attacker.hp, after.defenderHits));
    }
  }
}

TEST_F(BattleRulesTest, BlocksGrowHarderUpToALimit) {
  const auto strength = [&](int blocksCompleted) {
    int total = 0;
    for (const WildMonster& wild : WildMonstersFor(blocksCompleted, m_masters.species, m_dice)) {
      const Species& species = m_masters.species.at(wild.species);
      EXPECT_GE(wild.level, 1);
      total += species.StatsAt(std::min(wild.level, species.maxLevel)).hp;
    }
    return total;
  };
  // Total hp stays under 1000 for a first block, passes 1500 after 8, and is still under 10,000
  // after 1000.
  EXPECT_LT(strength(0), 1000);
  EXPECT_GT(strength(8), 1500);
  EXPECT_LT(strength(1000), 10'000);
}

}  // namespace
}  // namespace fk::server
