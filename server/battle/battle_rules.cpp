/*
 * Computes attacks, enclosures, rewards for kills and the wild monsters of a block from the values
 * passed in, with chance drawn from the caller's dice. Fight lets a guard step in, has Strike deal
 * the blow and then lets a surviving target answer; Acts rolls for skills, and Hit lowers health
 * and records each blow. Percentages are applied one after another and lose their fractions each
 * time, so the order of the steps affects the result. The order of the rolls matters as well:
 * changing it gives other outcomes from the same dice.
 */
#include "server/battle/battle_rules.h"

#include <algorithm>
#include <cstdlib>

namespace fk::server {
namespace {

enum Element { kFire = 1, kWood, kWater, kLight, kDark };
// Compared with the effect numbers in the skill data, so the order must not change.
enum Effect { kAttackUp = 1, kRally, kCounter, kDouble, kDefenseUp, kDamageCut, kSubstitute, kKnockOut, kTakeAlong };
// These are ids of single skills, not effects. Their order differs from that of Element, which is
// why RallyElement maps them one by one.
enum RallySkill { kFireRally = 4, kWaterRally, kWoodRally };

constexpr int kLargestDamage = 9999;
constexpr int kStrongPercent = 150;
constexpr int kWeakPercent = 75;
constexpr int kChainPercent = 30;
// Whoever strikes first has the advantage, and wild monsters, which never tire, hit softer.
constexpr int kAnswerPercent = 50;
constexpr int kWildPercent = 60;
constexpr int kEnclosurePercent = 150;

// Multiplies in 64 bits so that large values do not overflow, and drops the fraction: 75 percent
// of 75 is 56.
int Scale(int value, int percent) { return static_cast<int>(int64_t{value} * percent / 100); }
int Limit(int damage) { return std::clamp(damage, 1, kLargestDamage); }

// Rolls for the fighter's skill if it has this effect. A skill acts once in a battle.
bool Acts(Fighter& fighter, Effect effect, Dice& dice) {
  // The skill pointer must be set, as it is read for every fighter. The effect is compared before
  // the roll, so a skill that does not fit uses up no chance.
  if (fighter.usedSkill || fighter.skill->effect != effect) return false;
  // The assignment is intended: only a successful roll uses up the skill, so after a failed one it
  // may be tried again.
  return fighter.usedSkill = dice.Chance(fighter.skill->chance);
}

// Records and returns the full blow even when less health was left: 50 damage to a fighter with 10
// leaves 0 but counts as 50. Through Limit, a blow of 0 still takes 1.
int Hit(Fighter& target, int damage, std::vector<uint32_t>& hits) {
  hits.push_back(Limit(damage));
  target.hp = std::max(0, target.hp - Limit(damage));
  return Limit(damage);
}

// One side's turn, with the skills that either side has for it. Returns the damage dealt.
int Strike(Fighter& dealer, Fighter& target, int percent, std::vector<uint32_t>& hits, Dice& dice) {
  // Raised attack and defence stay with the fighter for the rest of the duel, whereas a damage cut
  // lowers only the percentage of this turn.
  if (Acts(dealer, kAttackUp, dice)) dealer.attack = Scale(dealer.attack, 100 + dealer.skill->power);
  if (dealer.rallyAllies > 0 && Acts(dealer, kRally, dice)) {
    dealer.attack = Scale(dealer.attack, 100 + dealer.skill->power * dealer.rallyAllies);
  }
  if (Acts(target, kDefenseUp, dice)) target.defense = Scale(target.defense, 100 + target.skill->power);
  if (Acts(target, kDamageCut, dice)) percent = Scale(percent, 100 - target.skill->power);

  const int damage = Damage(dealer, target, percent);
  int dealt = Hit(target, damage, hits);
  // The second blow is a share of the first and is rolled for only if the target still stands.
  // With damage 40 and power 50 it adds 20.
  if (target.hp > 0 && Acts(dealer, kDouble, dice)) dealt += Hit(target, Scale(damage, dealer.skill->power), hits);
  return dealt;
}

std::optional<size_t> FirstToAct(std::vector<Fighter>& guards, Effect effect, Dice& dice) {
  for (size_t i = 0; i < guards.size(); ++i) {
    // Stops at the first success, so the guards after it are not rolled for and keep their skills.
    if (Acts(guards[i], effect, dice)) return i;
  }
  return std::nullopt;
}

}  // namespace

int RallyElement(const Skill& skill) {
  switch (skill.id) {
    case kFireRally: return kFire;
    case kWaterRally: return kWater;
    case kWoodRally: return kWood;
    default: return 0;
  }
}

int ElementPercent(int dealer, int target) {
  const auto beats = [](int a, int b) {
    return (a == kFire && b == kWood) || (a == kWood && b == kWater) || (a == kWater && b == kFire) ||
           (a == kLight && b == kDark) || (a == kDark && b == kLight);
  };
  // Light and dark beat each other, so both tests would be true for them; asking for the advantage
  // first gives 150 percent in either direction.
  return beats(dealer, target) ? kStrongPercent : beats(target, dealer) ? kWeakPercent : 100;
}

// Equal attack and defence deal the attack; no defence at all would take twice that.
int Damage(const Fighter& dealer, const Fighter& target, int percent) {
  const int64_t attack = dealer.attack;
  // Attack 100 against defence 300 gives 20000 / 400 = 50. The square needs 64 bits, and the lower
  // bound of 1 prevents a division by zero when both values are 0.
  const int plain = static_cast<int>(2 * attack * attack / std::max<int64_t>(1, attack + target.defense));
  const int elemental = Scale(plain, ElementPercent(dealer.element, target.element));
  return Limit(Scale(Scale(elemental, percent), dealer.isWild ? kWildPercent : 100));
}

// Works on its own copy of the duel, so the caller must take health, hits and used skills from the
// result.
Duel Fight(Duel duel, Dice& dice) {
  duel.helper = FirstToAct(duel.guards, kSubstitute, dice);
  duel.helperTookTheBlow = duel.helper.has_value();
  Fighter& attacker = duel.attacker;
  // A guard that steps in replaces the defender completely: it takes the blow and also gives the
  // answer.
  Fighter& target = duel.helper ? duel.guards[*duel.helper] : duel.defender;

  int dealt = 0;
  if (Acts(attacker, kKnockOut, dice)) {
    // Uses the remaining health as the damage, past attack, defence, element and chain, though
    // still within the limit of Hit.
    dealt = Hit(target, target.hp, duel.attackerHits);
  } else {
    int percent = 100 + kChainPercent * duel.chainedAllies;
    // At most one guard acts in a duel, so a damage cut is rolled for only if none has taken the
    // blow. Two chained allies give 160 percent, which a cut of 40 brings down to 96.
    if (!duel.helper) {
      duel.helper = FirstToAct(duel.guards, kDamageCut, dice);
      if (duel.helper) percent = Scale(percent, 100 - duel.guards[*duel.helper].skill->power);
    }
    dealt = Strike(attacker, target, percent, duel.attackerHits, dice);
  }

  if (target.hp > 0) {
    Strike(target, attacker, kAnswerPercent, duel.defenderHits, dice);
    if (attacker.hp > 0 && Acts(target, kCounter, dice)) {
      // Returns a share of all that the attacker dealt, a second blow included.
      Hit(attacker, Scale(dealt, target.skill->power), duel.defenderHits);
    }
  } else if (Acts(target, kTakeAlong, dice)) {
    Hit(attacker, attacker.hp, duel.defenderHits);
  }
  return duel;
}

int EnclosureDamage(const std::vector<Fighter>& attackers, const Fighter& target) {
  int total = 0;
  for (const Fighter& attacker : attackers) total += Damage(attacker, target, kEnclosurePercent);
  // Each attacker adds at least 1, and the limit applies again to the sum. Without attackers the
  // result is still 1.
  return Limit(total);
}

bool AreNeighbours(CellId a, CellId b) {
  const auto near = [](int from, int to) { return std::abs(from - to) <= 1; };
  // Columns and rows are compared separately, because the last cell of a row and the first of the
  // next have consecutive numbers without touching.
  return a != b && near(a % kBlockColumns, b % kBlockColumns) && near(a / kBlockColumns, b / kBlockColumns);
}

bool Encloses(const std::vector<CellId>& route, const std::vector<CellId>& inside) {
  constexpr int kDirections = 8;
  const auto has = [](const std::vector<CellId>& cells, CellId cell) { return std::ranges::count(cells, cell) > 0; };
  // A list longer than the block must repeat cells; refusing it early bounds the search below.
  if (inside.size() > kBlockCells) return false;
  return std::ranges::all_of(inside, [&](CellId cell) {
    int blocked = 0;
    for (CellId next = 0; next < kBlockCells; ++next) {
      blocked += AreNeighbours(cell, next) && (has(route, next) || has(inside, next));
    }
    // A cell on the edge has fewer than eight neighbours and so can never count as enclosed. With
    // no cells inside, the result is true.
    return blocked == kDirections && !has(route, cell);
  });
}

// Each level above the first adds 25 percent: a base of 30 gives 45 at level 3.
int ExpForKill(const Species& species, int level) { return Scale(species.baseExp, 100 + 25 * (level - 1)); }

int PointsForKill(const Species& species, int level) { return 10 * species.rank + level; }

std::vector<WildMonster> WildMonstersFor(int blocksCompleted, const std::map<int, Species>& species, Dice& dice) {
  constexpr int kHardestStage = 15, kFewest = 3, kStagesPerMonster = 3, kStagesPerRank = 4, kHighestRank = 3;
  const int stage = std::min(blocksCompleted, kHardestStage);
  // The leader's rank rises to 2 at stage 4 and to 3 at stage 8, where it stays.
  const int leaderRank = std::min(1 + stage / kStagesPerRank, kHighestRank);

  std::vector<WildMonster> monsters;
  // Gives 3 monsters at stage 0 and 8 at stage 15, the highest.
  for (int i = 0; i < kFewest + stage / kStagesPerMonster; ++i) {
    const int rank = i == 0 ? leaderRank : std::max(1, leaderRank - 1);
    std::vector<int> candidates;
    for (const auto& [id, candidate] : species) {
      if (candidate.rank == rank) candidates.push_back(id);
    }
    // Needs at least one species of each rank from 1 to 3, or there is nothing to pick from.
    const int pick = dice.Between(0, static_cast<int>(candidates.size()) - 1);
    // Levels start again at 1 with each rank. At stage 8 the leader has rank 3 and level 1, and
    // the others have rank 2 and level 5.
    monsters.push_back({candidates[pick], 1 + stage - kStagesPerRank * (rank - 1)});
  }
  return monsters;
}

}  // namespace fk::server
