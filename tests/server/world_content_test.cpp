/*
 * Checks that the packed content holds together and that a new account and a new server can use
 * it. The tests read the loaded masters straight from the fixture's server, or look at what the
 * login and the API returned. The version test instead starts servers of its own on a changed copy
 * of the content.
 */
#include "tests/server/server_fixture.h"

namespace fk::server {
namespace {

using WorldContent = ServerFixture;

TEST_F(WorldContent, EveryReferenceLeadsSomewhere) {
  const Masters& masters = server->GetWorld().masters;
  // A linear search by the id column, for tables that are read here as plain rows.
  const auto hasRow = [&](const char* table, int id) {
    return std::ranges::any_of(masters.Table(table), [&](const TableRow& row) { return row.Int("id") == id; });
  };
  const auto hasBundle = [](const std::string& name) { return exists(PackedContentDir() / "bundles" / name); };

  // Gathers the skills that species use. If three skills exist and the species use 1, 1 and 3, the
  // set holds two and the size check below fails, so a skill without a species is found too.
  std::set<int> skills;
  for (const auto& [id, species] : masters.species) {
    SCOPED_TRACE(species.name);
    skills.insert(masters.skills.at(species.skill).id);
    EXPECT_TRUE(hasRow("monster_icons", id));
    EXPECT_TRUE(hasBundle("mon_" + std::to_string(id) + "_256"));
    EXPECT_GT(species.recoverySeconds, 0);
    // The items are kept on the species that is evolved into, not on the one that evolves.
    for (const int next : species.evolvesTo) EXPECT_FALSE(masters.species.at(next).evolutionItems.empty());
    for (const auto& [item, count] : species.evolutionItems) EXPECT_EQ(masters.items.at(item).type, Item::kEvolution);
  }
  EXPECT_EQ(skills.size(), masters.skills.size());
  for (const auto& [id, item] : masters.items) EXPECT_TRUE(hasRow("item_icons", item.icon)) << item.name;
  for (const TableRow& row : masters.Table("banners")) EXPECT_TRUE(hasBundle("home_banner_" + row.Text("sprite")));
  for (const TableRow& row : masters.Table("gacha_prizes")) EXPECT_TRUE(masters.species.contains(row.Int("monster")));
  for (const char* table :
       {"block_rewards", "treasure_boxes", "eggs", "login_rewards", "first_belongings", "first_presents", "veteran"}) {
    for (const TableRow& row : masters.Table(table)) {
      const Reward reward = Reward::Read(row);
      // A reward that is not an item is looked up as a species, so a further reward type would
      // need a branch of its own.
      EXPECT_TRUE(reward.type == Reward::kItem ? masters.items.contains(reward.id)
                                               : masters.species.contains(reward.id))
          << table << ' ' << reward.id;
    }
  }
}

TEST_F(WorldContent, TheTutorialCanBeFinished) {
  // Equal levels are listed in species order, so this is the order of the box's icons too.
  ASSERT_EQ(login.Monsters.size(), 3u);
  EXPECT_TRUE(std::ranges::is_sorted(login.Monsters, {}, &ResponseMonsterData::MonsterId));
  // The size is asserted above, not merely expected, so these indexes are in range.
  EXPECT_GE(login.Monsters[1].Ap, 6);
  EXPECT_GE(login.Monsters[2].Ap, 16);
  // A ceiling, where the two lines above are floors: raising this hp past 203 in the content fails
  // here.
  EXPECT_LE(server->GetWorld().masters.species.at(kGloomlet).first.hp, 203);
}

TEST_F(WorldContent, TheMasterListCarriesTheBuiltInTexts) {
  EXPECT_THAT(client->Call<ResponseMasterListData>("/master/list").MstText.Elements(),
              testing::Contains(testing::FieldsAre(999999, 10, "OK")));
}

TEST_F(WorldContent, TheResourceVersionFollowsTheContent) {
  const TempFolder content;
  copy(PackedContentDir() / "server", content.Path() / "server", std::filesystem::copy_options::recursive);
  // The bundles are not copied, so their folder starts empty. create_directories also accepts a
  // folder that the copy has already made.
  create_directories(content.Path() / "bundles");
  create_directories(content.Path() / "server/texts");
  // Each call starts another server on the same state folder, so a version that was merely
  // remembered there would fail the checks after a change.
  const auto version = [&] {
    const LocalServer other({.dataDir = content.Path() / "state", .contentDir = content.Path()});
    return ApiClient(other.Host(), other.CaFile()).Call("/version/check").ResourceVersion;
  };
  // Equal versions collapse into one element. Without this check a version that differed at every
  // start would pass the loop below.
  std::set versions{version(), version()};
  EXPECT_EQ(versions.size(), 1u);
  for (const char* file : {"server/texts/7777.tsv", "bundles/Android"}) {
    WriteFile(content.Path() / file, "1\tNew\n");
    // The written files stay, and insert reports true only for a value not yet in the set, so the
    // last version must differ from both earlier ones.
    EXPECT_TRUE(versions.insert(version()).second) << file;
  }
}

}  // namespace
}  // namespace fk::server
