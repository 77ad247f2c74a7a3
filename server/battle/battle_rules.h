#pragma once

#include <optional>
#include <vector>

#include "battle/protocol/messages.h"
#include "server/state/dice.h"
#include "server/state/masters.h"

// The numbers of the game: damage, skills, experience, points and what lives on a block. Nothing here has state.
namespace fk::server {

constexpr int kCoinsPerMove = 2;
constexpr int kCoinsPerKill = 50;
constexpr int kPointsPerCell = 1;
constexpr int kPointsPerEnclosedCell = 3;

// A monster as a battle sees it.
struct Fighter {
  int element = 0;
  int hp = 0;
  int attack = 0;
  int defense = 0;
  const Skill* skill = nullptr;
  bool isWild = false;
  int rallyAllies = 0;  // allies on the block, itself included, of the element that its skill gathers
  bool usedSkill = false;
};

// One attack and the answer to it.
struct Duel {
  Fighter attacker;
  Fighter defender;
  int chainedAllies = 0;
  std::vector<Fighter> guards;  // the defender's allies on the cells around it

  // Filled in by Fight.
  std::optional<size_t> helper;  // the guard whose skill acted
  bool helperTookTheBlow = false;
  std::vector<uint32_t> attackerHits;
  std::vector<uint32_t> defenderHits;
};

// The element that a rally skill gathers, or 0.
int RallyElement(const Skill& skill);

// Fire beats wood, wood water and water fire; light and dark beat each other.
int ElementPercent(int dealer, int target);
// From 1 to 9999.
int Damage(const Fighter& dealer, const Fighter& target, int percent = 100);
Duel Fight(Duel duel, Dice& dice);
// What a monster takes when these have enclosed it. It cannot answer.
int EnclosureDamage(const std::vector<Fighter>& attackers, const Fighter& target);
// Whether nothing inside can step, in any of the eight directions, past the route or off the block.
bool Encloses(const std::vector<CellId>& route, const std::vector<CellId>& inside);
bool AreNeighbours(CellId a, CellId b);

int ExpForKill(const Species& species, int level);
int PointsForKill(const Species& species, int level);

struct WildMonster {
  int species = 0;
  int level = 1;
};

// What moves into an empty block: more and stronger monsters the more blocks its visitor has completed.
std::vector<WildMonster> WildMonstersFor(int blocksCompleted, const std::map<int, Species>& species, Dice& dice);

}  // namespace fk::server
