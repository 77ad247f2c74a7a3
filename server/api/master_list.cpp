/*
 * Flattens the server's tables into the lists of one download. A species is spread over several
 * lists that are tied together by its id, while the other tables are copied row by row. The texts
 * do not come from Masters but are read from disk on each call, and a malformed line there throws
 * and ends the whole build.
 */
#include "server/api/master_list.h"

#include <fmt/format.h>

#include "server/api/call.h"

namespace fk::server {
namespace {

namespace fs = std::filesystem;

// A species' own id also names its icon and its tables of parameters, experience and evolution items.
void AddSpecies(ResponseMasterListData& list, const Species& species) {
  const int id = species.id;
  const std::string model = fmt::format("mon_{}", id);
  // SortId is the size of the list before this entry, plus one, so it counts from 1 in the order
  // of masters.species. Lists of ids travel as text: a family of 7 becomes "[7]", and a species
  // without evolutions gets "[]".
  list.MstMonsters.Add({.MonsterId = id,
                        .SortId = static_cast<int>(list.MstMonsters.size()) + 1,
                        .BaseIdsJson = ListText({species.family}),
                        .Name = species.name,
                        .Attribute = species.element,
                        .Type = species.type,
                        .MstSkillId = std::to_string(species.skill),
                        .MstExpsId = id,
                        .EvolIdsJson = ListText(species.evolvesTo),
                        .MstEvolItemsId = id,
                        .MstParametersId = id,
                        .Strong = species.rank,
                        .MaxLevel = species.maxLevel,
                        .AutoRecoveryInterval = species.recoverySeconds,
                        .RigPath = model,
                        .RigModel = model,
                        .AiSettings = species.behaviour,
                        .IconName = model,
                        .MstMonsterIconsId = id,
                        .PowerUpTimeType = species.powerUpTime,
                        .SellPrice = species.sellPrice,
                        .BaseExp = species.baseExp});
  // Both tables get a row for every level, the highest included: a species with a maxLevel of 50
  // adds 50 rows to each.
  for (int level = 1; level <= species.maxLevel; ++level) {
    const Stats stats = species.StatsAt(level);
    list.MstParameters.Add({id, level, stats.hp, stats.attack, stats.defense, stats.ap});
    // CombinePrice is also what Combine charges by, so the client's table agrees with the coins
    // taken.
    list.MstExps.Add({id, level, species.ExpAt(level), species.CombinePrice(level)});
  }
  // These are the items needed to become this species, not to leave it: Evolve switches to the new
  // species before it takes them.
  for (const auto& [item, count] : species.evolutionItems) list.MstEvolItems.Add({id, Reward::kItem, item, count});
}

WireList<ResponseMstIconData> Icons(const std::vector<TableRow>& rows) {
  std::vector<ResponseMstIconData> icons;
  for (const TableRow& row : rows) {
    icons.push_back({row.Int("id"), row.Text("bundle"), row.Text("asset"), row.Text("sprite")});
  }
  return icons;
}

// Each file is a category, and each of its lines an id, a tab and a text. The server's own win over the built-in ones.
WireList<ResponseMstTextData> Texts(const fs::path& folder) {
  // Keyed by category and id, so a text read later replaces an earlier one, and the rows come out
  // sorted by both.
  std::map<std::pair<int, int>, std::string> texts;
  // The order of the two folders decides which text wins. If both have a 3.tsv with an id 12, the
  // one from "texts" is stored last and stays.
  for (const fs::path& source : {folder / "builtin_texts", folder / "texts"}) {
    // Either folder may be absent; directory_iterator would throw on it.
    if (!fs::exists(source)) continue;
    for (const fs::path& file : fs::directory_iterator(source)) {
      if (file.extension() != ".tsv") continue;
      // The name without its extension is the category, so 3.tsv holds category 3. A name that is
      // no number is reported at the file's first line.
      const auto category = ParseNumber(file.stem().string());
      for (const std::string& line : ReadLines(file)) {
        const size_t tab = line.find('\t');
        // Without a tab the whole line is taken as the id, so "12" gives id 12 with an empty text.
        const auto key = ParseNumber(line.substr(0, tab));
        if (!category || !key) throw std::runtime_error(fmt::format("{}: bad line \"{}\"", file.string(), line));
        // Only the first tab separates; further ones belong to the text.
        texts[{*category, *key}] = tab == line.npos ? "" : line.substr(tab + 1);
      }
    }
  }
  std::vector<ResponseMstTextData> rows;
  for (const auto& [id, text] : texts) rows.push_back({id.first, id.second, text});
  return rows;
}

}  // namespace

ResponseMasterListData MakeMasterList(const Masters& masters, const fs::path& folder) {
  ResponseMasterListData list;
  for (const auto& [id, species] : masters.species) AddSpecies(list, species);
  for (const auto& [id, skill] : masters.skills) {
    list.MstSkills.Add({id, skill.name, skill.description, skill.effect, skill.strength});
  }
  for (const auto& [id, item] : masters.items) {
    list.MstItems.Add({id, item.type, item.name, item.detail, item.value, item.limit, item.icon, item.sellPrice});
  }
  for (const TableRow& row : masters.Table("generals")) {
    list.MstGenerals.Add({row.Text("code"), row.Text("key"), row.Int("value")});
  }
  for (const TableRow& row : masters.Table("login_campaigns")) {
    list.MstLoginCampaigns.Add({row.Int("id"), row.Int("type"), row.Text("title"), row.Text("detail")});
  }
  for (const TableRow& row : masters.Table("login_rewards")) {
    const Reward reward = Reward::Read(row);
    list.MstLoginCampaignRewards.Add({row.Int("campaign"), row.Int("counter"), reward.type, reward.id, reward.count});
  }
  for (const TableRow& row : masters.Table("banners")) {
    // Banners are sent with their periods and without a check of the time, unlike the shop and
    // gacha lists, so those not current are included too.
    list.MstBanners.Add({row.Int("id"), row.Text("sprite"), row.Text("page"), row.Int("priority"),
                         NilIfEmpty(row.Text("start")), NilIfEmpty(row.Text("end"))});
  }
  list.MstMonsterIcons = Icons(masters.Table("monster_icons"));
  list.MstItemIcons = Icons(masters.Table("item_icons"));
  list.MstText = Texts(folder);
  return list;
}

}  // namespace fk::server
