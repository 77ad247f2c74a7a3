#include "server/state/world.h"

#include <random>

namespace fk::server {
namespace {

namespace fs = std::filesystem;

// The folder holds keys and accounts, so it is its owner's alone.
fs::path PrivateFolder(const fs::path& folder) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  return fs::absolute(folder);
}

}  // namespace

World::World(const ServerOptions& options)
    : masters(options.contentDir / "server" / "masters"),
      certificates(Certificates::LoadOrCreate(PrivateFolder(options.dataDir))),
      clock(options.clock, options.utcOffset),
      dice(options.seed ? *options.seed : std::random_device()()),
      db(options.dataDir / "world.sqlite") {
  db.Script("CREATE TABLE IF NOT EXISTS ports (service TEXT PRIMARY KEY, port INT)");
}

Granted World::Grant(int playerId, const Reward& reward) {
  const Player player = players.Find(playerId).value();  // NOLINT(bugprone-unchecked-optional-access): throws
  if (reward.type == Reward::kMonster) {
    if (monsters.Count(playerId) + reward.count > player.monsterBox) return Granted::BoxFull;
    for (int i = 0; i < reward.count; ++i) monsters.Create(playerId, reward.id);
    return Granted::Yes;
  }

  const Item& item = masters.items.at(reward.id);
  if (item.type == Item::kCurrency) {
    const bool isCoins = item.value == Item::kCoins;
    if ((isCoins ? player.coins : player.stones) + reward.count > item.limit) return Granted::OverItemLimit;
    isCoins ? players.AddCoins(playerId, reward.count) : players.AddStones(playerId, reward.count);
    return Granted::Yes;
  }
  if (items.Count(playerId, item.id) + reward.count > item.limit) return Granted::OverItemLimit;
  if (items.Total(playerId) + reward.count > player.itemBox) return Granted::BoxFull;
  items.Add(playerId, item.id, reward.count);
  return Granted::Yes;
}

std::vector<Reward> World::BlockRewards(const GridBlock& block) const {
  std::map<int, std::vector<WeightedReward>> slots;
  for (const TableRow& row : masters.Table("block_rewards")) {
    slots[row.Int("slot")].push_back({Reward::Read(row), row.Int("weight")});
  }
  Dice blockDice(block.Seed());
  std::vector<Reward> rewards;
  for (const auto& [slot, choices] : slots) rewards.push_back(blockDice.Weighted(choices).reward);
  return rewards;
}

bool World::CompleteBlock(const GridBlock& block, int playerId) {
  if (blocks.IsComplete(block.Id(), playerId)) return false;
  blocks.MarkComplete(block.Id(), playerId);
  for (const Reward& reward : BlockRewards(block)) {
    presents.Send({playerId, Present::kPlain, reward, "Block cleared", "For " + block.Address(), block.Address()});
  }
  return true;
}

Present World::SendTreasure(const GridBlock& block, int playerId, Present::Kind kind) {
  const bool isEgg = kind == Present::kEgg;
  const auto choices = masters.WeightedRewards(isEgg ? "eggs" : "treasure_boxes");
  const int id = presents.Send({playerId, kind, dice.Weighted(choices).reward, isEgg ? "Mystery egg" : "Treasure box",
                                "Found at " + block.Address(), block.Address()});
  return presents.Find(id).value();  // NOLINT(bugprone-unchecked-optional-access): just sent
}

int World::ListenOnKeptPort(const std::string& service, const std::function<int(int)>& listen) {
  return Transact([&] {
    const int kept = db.Number("SELECT port FROM ports WHERE service = ?", service);
    int port = listen(kept);
    if (port == 0 && kept != 0) port = listen(0);
    if (port == 0) throw std::runtime_error("Cannot listen for " + service);
    db.Execute("REPLACE INTO ports VALUES (?, ?)", service, port);
    return port;
  });
}

}  // namespace fk::server
