#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/state/files.h"

namespace fk::server {

struct Stats {
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int ap = 0;
};

// What a present, a login bonus or a cleared block gives. Coins and colour stones are items.
struct Reward {
  enum Type { kItem = 1, kMonster = 2 };

  int type = kItem;
  int id = 0;
  int count = 1;

  // From the columns "type", "reward" and "count".
  static Reward Read(const TableRow& row) { return {row.Int("type"), row.Int("reward"), row.Int("count")}; }
};

struct WeightedReward {
  Reward reward;
  int weight = 0;
};

struct Species {
  int id = 0;
  std::string name;
  int family = 0;
  std::vector<int> evolvesTo;
  int element = 0;  // 1 fire, 2 wood, 3 water, 4 light, 5 dark
  int type = 0;     // 1 attack, 2 defence, 3 support
  int skill = 0;
  int powerUpTime = 0;  // 0 never, 1 by day, 2 by night
  int rank = 0;
  int maxLevel = 0;
  Stats first;
  Stats last;
  int recoverySeconds = 0;  // for one hit point
  int sellPrice = 0;
  int baseExp = 0;
  std::string behaviour;
  std::map<int, int> evolutionItems;  // item to count, for evolving into this species

  Stats StatsAt(int level) const;
  // The total experience at which a level is reached.
  int ExpAt(int level) const;
  int LevelAt(int exp) const;
  // What one of these costs as a material.
  int CombinePrice(int level) const;
};

struct Skill {
  int id = 0;
  std::string name;
  std::string description;
  int effect = 0;  // see content/server/masters/skills.tsv
  int strength = 0;
  int chance = 0;  // percent
  int power = 0;   // percent
};

struct Item {
  enum Type { kRecovery = 1, kComeHome = 3, kEvolution = 6, kCurrency = 100 };
  enum Currency { kCoins = 1, kColorStones = 2 };

  int id = 0;
  std::string name;
  std::string detail;
  int type = 0;
  int value = 0;  // the hit points restored, or the currency
  int limit = 0;
  int icon = 0;
  int sellPrice = 0;
};

// The tables of content/server/masters. They never change while the server runs.
class Masters {
 public:
  explicit Masters(const std::filesystem::path& folder);

  // Any table, by the name of its file without the ending.
  const std::vector<TableRow>& Table(const std::string& name) const { return m_tables.at(name); }
  // A value of the table "generals", by its key.
  int General(const std::string& key) const { return m_generals.at(key); }
  // The rewards of a table that also has the column "weight".
  std::vector<WeightedReward> WeightedRewards(const std::string& table) const;

  std::map<int, Species> species;
  std::map<int, Skill> skills;
  std::map<int, Item> items;

 private:
  std::map<std::string, std::vector<TableRow>> m_tables;
  std::map<std::string, int> m_generals;
};

}  // namespace fk::server
