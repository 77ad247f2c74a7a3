/*
 * Creates accounts whose starting goods come from the content tables. The veteran account is an
 * ordinary one that is then read back, changed and given more. A Player here is a copy, so it is
 * saved before anything is granted.
 */
#include "server/state/new_accounts.h"

#include "server/state/secrets.h"

namespace fk::server {
namespace {

constexpr size_t kUserCodeLength = 12;

}  // namespace

std::string CreateAccount(World& world) {
  const std::string code = RandomCode(kUserCodeLength);
  Player player = world.players.Create(code);
  player.monsterBox = world.masters.General("first_monster_box");
  player.itemBox = world.masters.General("first_item_box");
  // World::Grant checks the capacity, so the box sizes must be stored first. Saving this copy
  // after the grants would write back its old coins and stones.
  world.players.Save(player);
  for (const TableRow& row : world.masters.Table("first_belongings")) world.Grant(player.id, Reward::Read(row));
  for (const TableRow& row : world.masters.Table("first_presents")) {
    world.presents.Send({player.id, row.Int("kind"), Reward::Read(row), row.Text("title"), row.Text("message")});
  }
  return code;
}

std::string CreateVeteranAccount(World& world, const std::string& nickname, int influence) {
  const std::string code = CreateAccount(world);
  // Read afresh, so that the save below keeps the balances as CreateAccount left them.
  Player player = world.players.FindByCode(code).value();  // NOLINT(bugprone-unchecked-optional-access): just made
  player.nickname = nickname;
  player.influence = influence;
  player.areaId = GridArea::At(kDefaultPosition)->Id();  // NOLINT(bugprone-unchecked-optional-access): on the map
  player.tutorial = kTutorialFinished;
  player.readTerms = true;
  player.lastLoginDay = world.clock.Today();
  // Today counts as the first day of both.
  player.loginDays = player.streakDays = 1;
  world.players.Save(player);
  for (const TableRow& row : world.masters.Table("veteran")) {
    const Reward reward = Reward::Read(row);
    if (reward.type == Reward::kItem) {
      world.Grant(player.id, reward);
      continue;
    }
    // Monsters bypass Grant because a Reward carries neither level nor favourite mark. A count of
    // 3 makes three separate monsters.
    for (int i = 0; i < reward.count; ++i) {
      Monster monster = world.monsters.Create(player.id, reward.id, row.Int("level"));
      monster.favorite = row.Int("favorite");
      world.monsters.Save(monster);
    }
  }
  return code;
}

}  // namespace fk::server
