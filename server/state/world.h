#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <type_traits>

#include "server/server_options.h"
#include "server/state/blocks.h"
#include "server/state/certificates.h"
#include "server/state/clock.h"
#include "server/state/database.h"
#include "server/state/dice.h"
#include "server/state/grid.h"
#include "server/state/items.h"
#include "server/state/masters.h"
#include "server/state/monsters.h"
#include "server/state/players.h"
#include "server/state/presents.h"

namespace fk::server {

constexpr char kLoopback[] = "127.0.0.1";

// Whether a reward fitted.
enum class Granted { Yes, OverItemLimit, BoxFull };

// Everything that the web API and the battle rooms share. The constants, the clock and the atomics may be used at any
// time; all the rest only inside Transact.
class World {
 public:
  explicit World(const ServerOptions& options);

  // Runs the work under the one lock and as one transaction: if it throws, nothing that it stored is kept, nor any
  // fixed chance that its rolls took. The dice themselves stay rolled, so that the seed's later draws do not depend on
  // what was refused. May nest.
  template <class Work>
  auto Transact(Work&& work) {
    const std::scoped_lock lock(m_mutex);
    const Dice::Fixed fixed = dice.FixedChances();
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        db.Transaction(work);
      } else {
        std::optional<decltype(work())> result;
        db.Transaction([&] { result.emplace(work()); });
        return std::move(*result);  // NOLINT(bugprone-unchecked-optional-access): set unless Transaction threw
      }
    } catch (...) {
      dice.Restore(fixed);
      throw;
    }
  }

  // Puts a reward into the player's balance or box, whole or not at all.
  Granted Grant(int playerId, const Reward& reward);

  // What completing a block gives.
  std::vector<Reward> BlockRewards(const GridBlock& block) const;
  // Marks the block and sends its rewards as presents. False if the player has completed it before.
  bool CompleteBlock(const GridBlock& block, int playerId);
  // Rolls what a treasure box or an egg holds and sends it as a present.
  Present SendTreasure(const GridBlock& block, int playerId, Present::Kind kind);

  // Has a service listen on the port of its last start, or else on a free one, and returns that port. `listen` is given
  // a port, or 0 for any, and returns the port that it got, or 0.
  int ListenOnKeptPort(const std::string& service, const std::function<int(int)>& listen);

  const Masters masters;
  const Certificates certificates;
  Clock clock;
  std::atomic<bool> maintenance = false;
  std::atomic<int> battlePort = 0;

  Dice dice;
  Database db;
  Players players{db};
  Monsters monsters{db, masters, clock};
  Items items{db};
  Presents presents{db, clock};
  Blocks blocks{db};
  std::map<std::string, int> playersOnBlock;  // kept up by the battle rooms

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace fk::server
