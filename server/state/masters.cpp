/*
 * Loads the content tables into memory and works out what a species is worth at a level. The
 * constructor reads the .tsv files of the folder as raw rows first and then builds the typed maps
 * from them, while the remaining tables are read by name through Table. Experience is the stored
 * measure of growth: ExpAt and LevelAt convert between it and levels.
 */
#include "server/state/masters.h"

namespace fk::server {
namespace {

// The suffix picks the set of columns: none for "hp" at the first level, "_max" for "hp_max" at
// the last.
Stats ReadStats(const TableRow& row, const std::string& suffix) {
  return {row.Int("hp" + suffix), row.Int("atk" + suffix), row.Int("def" + suffix), row.Int("ap" + suffix)};
}

// The evolution items are not in this table; the constructor adds them afterwards.
Species ReadSpecies(const TableRow& row) {
  return {.id = row.Int("id"),
          .name = row.Text("name"),
          .family = row.Int("family"),
          .evolvesTo = row.Ints("evolves_to"),
          .element = row.Int("element"),
          .type = row.Int("type"),
          .skill = row.Int("skill"),
          .powerUpTime = row.Int("time"),
          .rank = row.Int("rank"),
          .maxLevel = row.Int("max_level"),
          .first = ReadStats(row, ""),
          .last = ReadStats(row, "_max"),
          .recoverySeconds = row.Int("recovery"),
          .sellPrice = row.Int("sell_price"),
          .baseExp = row.Int("base_exp"),
          .behaviour = row.Text("ai")};
}

}  // namespace

Stats Species::StatsAt(int level) const {
  const auto grown = [&](int Stats::* stat) {
    // A straight line from first to last, rounded towards zero: from 100 to 200 over 11 levels,
    // level 6 has 100 + 100 * 5 / 10 = 150. Multiplying before dividing keeps the fraction until
    // the end. The line needs a species with at least two levels.
    return first.*stat + (last.*stat - first.*stat) * (level - 1) / (maxLevel - 1);
  };
  return {grown(&Stats::hp), grown(&Stats::attack), grown(&Stats::defense), grown(&Stats::ap)};
}

int Species::ExpAt(int level) const {
  constexpr int kFirstStep = 20, kStepGrowth = 4;
  const int steps = level - 1;
  // Level 1 needs nothing. At rank 3, level 5 needs 20 * 4 + 7 * 16 = 192.
  return kFirstStep * steps + (kStepGrowth + rank) * steps * steps;
}

// The inverse of ExpAt: with the 192 of that example, 191 is still level 4. Experience beyond the
// last level changes nothing.
int Species::LevelAt(int exp) const {
  int level = 1;
  while (level < maxLevel && exp >= ExpAt(level + 1)) ++level;
  return level;
}

int Species::CombinePrice(int level) const {
  constexpr int kPerRank = 40, kPerLevel = 10;
  return kPerRank * rank + kPerLevel * level;
}

Masters::Masters(const std::filesystem::path& folder) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == ".tsv") m_tables[file.path().stem()] = ReadTable(file);
  }
  for (const TableRow& row : Table("generals")) m_generals[row.Text("key")] = row.Int("value");
  for (const TableRow& row : Table("monsters")) species[row.Int("id")] = ReadSpecies(row);
  for (const TableRow& row : Table("evolution_items")) {
    // The species must be loaded by now: at() throws for an unknown one, where [] would quietly
    // create it.
    species.at(row.Int("monster")).evolutionItems[row.Int("item")] = row.Int("count");
  }
  for (const TableRow& row : Table("skills")) {
    skills[row.Int("id")] = {row.Int("id"),       row.Text("name"),  row.Text("description"), row.Int("effect"),
                             row.Int("strength"), row.Int("chance"), row.Int("power")};
  }
  for (const TableRow& row : Table("items")) {
    items[row.Int("id")] = {row.Int("id"),    row.Text("name"), row.Text("detail"), row.Int("type"),
                            row.Int("value"), row.Int("limit"), row.Int("icon"),    row.Int("sell_price")};
  }
}

std::vector<WeightedReward> Masters::WeightedRewards(const std::string& table) const {
  std::vector<WeightedReward> rewards;
  // The weight stands beside the reward, which is the form that Dice::Weighted chooses from.
  for (const TableRow& row : Table(table)) rewards.push_back({Reward::Read(row), row.Int("weight")});
  return rewards;
}

}  // namespace fk::server
