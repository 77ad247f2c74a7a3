/*
 * Registers the steps that set up the device and the client's next start, and those that work on
 * the local server: faults, delays, gifts and checks of the player's figures. Steps that concern
 * the player find the account through the playground's user code, so one must have been made
 * before them. Settings for the next start are stored in the playground and used when a later step
 * starts the client again. Checks against the screen or the request count run the client until
 * they agree or time is up, while the others look once.
 */
#include <fmt/format.h>

#include <cctype>

#include "engine/api.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "server/delays.h"
#include "server/state/world.h"
#include "tools/drive/scenario.h"
#include "tools/drive/screen.h"

namespace fk::drive {
namespace {

// For a step that takes "on" or "off".
bool IsOn(StepCall& call) {
  // Takes the word from the call, so it can be asked only once for each argument.
  const std::string word = call.Word();
  if (word != "on" && word != "off") throw Failure("on or off?");
  return word == "on";
}

// The player of the account that "account veteran" made.
int PlayerId(server::World& world, const Playground& play) {
  if (play.userCode.empty()) throw Failure("whose? No step has made an account");
  const std::optional<server::Player> player = world.players.FindByCode(play.userCode);
  if (!player) throw Failure(fmt::format("the server knows no account {}", play.userCode));
  return player->id;
}

// What is expected may still be counting up or on its way.
constexpr double kExpectPatienceSeconds = 10;

// Takes the next word, so the step must have read its other arguments first. Without a count the
// fault or outcome holds for kAlways.
int Times(StepCall& call) { return static_cast<int>(call.NumberOr(server::LocalServer::kAlways)); }

// Constructing this at start-up enters the steps in the shared table. Step holds a plain function
// pointer, so the lambdas can capture nothing and reach their state through the call.
const StepTable kDeviceSteps{
    {"account fresh", "", "the client next starts on a new device",
     [](StepCall& call) {
       // Stops first, so that no client is running on the data directory while it is removed.
       call.play.StopClient();
       std::filesystem::remove_all(call.play.nextStart.dataDir);
     }},
    {"account veteran", "[NAME [INFLUENCE]]", "it next starts with an account that is past the tutorial",
     [](StepCall& call) {
       call.play.StopClient();
       // The words are taken by position, so an influence needs a name before it: "account veteran
       // 3" makes a player called 3 with influence 1.
       const std::string name = call.HasMore() ? call.Word() : "Veteran";
       // One code is for the client's next start, the other tells the server steps whose figures
       // they work on.
       call.play.nextUserCode = call.play.userCode =
           call.play.Server().CreateVeteran(name, static_cast<int>(call.NumberOr(1)));
     }},
    {"scene", "[NAME]", "it next starts in that scene, or in none",
     [](StepCall& call) {
       call.play.StopClient();
       // An empty name stands for no scene.
       call.play.nextStart.scene = call.HasMore() ? call.Word() : "";
     }},
    {"restart", "", "ends the client, which starts again with the next step",
     [](StepCall& call) { call.play.StopClient(); }},
    {"stage", "FILE", "puts a template that lies beside the scenario on the screen",
     [](StepCall& call) {
       call.play.Client();
       // The file is looked for beside the scenario that holds this line, which for an included
       // file is its own folder.
       const std::string name = call.Word();
       Template::Parse(ReadWholeFile(call.folder / name).value_or(""), name)->Instantiate();
       call.play.RunFrame();
     }},
    {"include", "FILE", "plays the steps of another file",
     [](StepCall& call) { PlayFile(call.play, call.folder / call.Word()); }},
    {"repeat", "N FILE", "plays them N times over",
     [](StepCall& call) {
       const double times = call.Number();
       const std::filesystem::path file = call.folder / call.Word();
       // Counts whole rounds from 0, so 2.5 plays the file three times, and 0 or less not at all.
       // A failure in one round ends the step.
       for (double round = 0; round < times; ++round) PlayFile(call.play, file);
     }},
    {"allow error", "TEXT", "error lines that hold the text do not fail the scenario",
     [](StepCall& call) { call.play.AllowError(call.Rest()); }},
    {"position", "LAT,LON", "moves the device",
     [](StepCall& call) {
       // Kept for later starts as well as applied to a running client. Unlike the location and
       // network steps, this one does not start a client.
       call.play.nextStart.position = GeoPosition::Parse(call.Word()).value();
       if (call.play.IsClientRunning()) Global<LocationService>().MoveTo(*call.play.nextStart.position);
     }},
    {"location", "on|off", "the device's location service",
     [](StepCall& call) {
       // Makes sure that a client is running before its location service is reached.
       call.play.Client();
       Global<LocationService>().SetEnabledByUser(IsOn(call));
     }},
    {"network", "on|off", "whether the device is on line",
     [](StepCall& call) {
       call.play.Client();
       Global<Platform>().SetReachability(IsOn(call) ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : NetworkReachability::NotReachable);
     }},
    {"sleep", "SECONDS", "pauses the game for that long, and resumes it",
     [](StepCall& call) {
       call.play.Client().SetPaused(true);
       // The wall clock jumps between pause and resume with no frame run, so the game meets the
       // whole gap at once when it resumes.
       Global<Clock>().SkipWallTime(call.Number());
       call.play.Client().SetPaused(false);
       call.play.RunFrame();
     }},
};

// The first number of the text, read past its thousands separators.
std::optional<int> FirstNumber(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    // The cast matters because isdigit is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (!digits.empty() && c != ',') {
      // Commas are passed over once digits have begun, and anything else ends the number:
      // "1,234/5,000" gives 1234. A minus sign is not read.
      break;
    }
  }
  return digits.empty() ? std::nullopt : std::optional(std::stoi(digits));
}

// One of the player's figures on the server: stones, coins, monsters, box (its places) or item:ID (how many).
int Figure(server::World& world, const Playground& play, const std::string& what) {
  // The player is looked up and the figure read in one transaction.
  return world.Transact([&] {
    const int playerId = PlayerId(world, play);
    const server::Player player =
        world.players.Find(playerId).value();  // NOLINT(bugprone-unchecked-optional-access): found
    if (what == "stones") return player.stones;
    if (what == "coins") return player.coins;
    if (what == "monsters") return world.monsters.Count(playerId);
    if (what == "box") return player.monsterBox;
    // "item:101" asks for item 101. When no number can be read after the colon, this falls through
    // to the failure below.
    if (const std::optional<int> item = what.starts_with("item:") ? ToNumber<int>(what.substr(5)) : std::nullopt)
      return world.items.Count(playerId, *item);
    throw Failure("stones, coins, monsters, box or item:ID?");
  });
}

void ExpectServer(StepCall& call) {
  const std::string path = call.Word();
  // Read once, before the wait, so the screen is held against the server's figure as it was when
  // the step began.
  const int wanted = Figure(call.play.Server().GetWorld(), call.play, call.Word());
  std::optional<int> seen;
  const auto agrees = [&] {
    const std::vector<Node*> nodes = FindActive(path);
    // Only the first node that the path finds is read. The value is kept outside the lambda so
    // that the failure can tell what was last seen.
    seen = nodes.empty() ? std::nullopt : FirstNumber(TextOf(*nodes.front()));
    return seen == wanted;
  };
  try {
    call.play.RunUntil(agrees, path, kExpectPatienceSeconds);
  } catch (const Failure& failure) {
    // Adds both figures to the message of the wait that ran out, as that one knows only the path.
    throw Failure(fmt::format("{} (the server has {}, it reads {})", failure.what(), wanted,
                              seen ? std::to_string(*seen) : "no number"));
  }
}

// Straight into the player's balance or box, as a start for what a scenario plays.
void GiveToPlayer(StepCall& call) {
  // Braces evaluate their items from left to right, so the words are taken as type, ID and count.
  // As arguments of an ordinary function call they could be taken in another order.
  const server::Reward reward{static_cast<int>(call.Number()), static_cast<int>(call.Number()),
                              static_cast<int>(call.Number())};
  const int level = static_cast<int>(call.NumberOr(1));
  server::World& world = call.play.Server().GetWorld();
  world.Transact([&] {
    const int playerId = PlayerId(world, call.play);
    // Whatever is not a monster goes through Grant, which has no use for the level. Monsters are
    // created one by one below because each needs it.
    if (reward.type != server::Reward::kMonster) {
      if (world.Grant(playerId, reward) != server::Granted::Yes) throw Failure("that does not fit");
      return;
    }
    const server::Player player = world.players.Find(playerId).value();  // NOLINT(bugprone-unchecked-optional-access)
    const int room = player.monsterBox - world.monsters.Count(playerId);
    // Checked before the first monster is created, so a gift that is too large adds none. A box of
    // 50 places with 48 taken has room for 2, and a count of 3 fails.
    if (reward.count > room) throw Failure(fmt::format("the box has room for {}", room));
    for (int i = 0; i < reward.count; ++i) world.monsters.Create(playerId, reward.id, level);
  });
}

// The figures that a trade may change.
std::map<std::string, int> Figures(server::World& world, const Playground& play) {
  std::map<std::string, int> figures;
  for (const char* what : {"stones", "coins", "monsters", "box"}) figures[what] = Figure(world, play, what);
  // Items are entered only if the server's list has them, so the keys of two notes can differ.
  const std::map<int, int> items = world.Transact([&] { return world.items.All(PlayerId(world, play)); });
  for (const auto& [item, count] : items) figures[fmt::format("item:{}", item)] = count;
  return figures;
}

std::string DescribeChange(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::vector<std::string> changes;
  for (const auto& [what, count] : after) {
    const auto old = before.find(what);
    // A figure that was not there before counts as 0, so a first gain of 5 reads "+5".
    const int by = count - (old == before.end() ? 0 : old->second);
    if (by != 0) changes.push_back(fmt::format("{} {:+}", what, by));
  }
  for (const auto& [what, count] : before) {
    // The loop above goes by the later figures and misses what has vanished from them. An item
    // that went from 3 to no entry is reported here as "-3".
    if (!after.contains(what)) changes.push_back(fmt::format("{} {:+}", what, -count));
  }
  return changes.empty() ? "nothing" : fmt::format("{}", fmt::join(changes, ", "));
}

// Either the whole trade was made once, or none of it.
void ExpectChange(StepCall& call) {
  if (!call.play.notedFigures) throw Failure("no figures were written down");
  // Starts from a copy of the note, so each figure that the step does not name is expected to be
  // unchanged.
  std::map<std::string, int> wanted = *call.play.notedFigures;
  while (call.HasMore()) {
    const std::string what = call.Word();
    // An item that is not in the note starts from 0, and a figure named twice has both amounts
    // added.
    wanted[what] += static_cast<int>(call.Number());
    // The maps are compared whole, and an entry of 0 differs from no entry. An item that is used
    // up is therefore taken out, to match a list that no longer has it.
    if (wanted[what] == 0 && what.starts_with("item:")) wanted.erase(what);
  }
  const std::map<std::string, int> now = Figures(call.play.Server().GetWorld(), call.play);
  // If 100 coins should go from 500, then 400 and 500 both pass, but 300, a trade made twice,
  // fails.
  if (now != wanted && now != *call.play.notedFigures) {
    throw Failure(fmt::format("the server has changed {}, where it should have changed {} or nothing",
                              DescribeChange(*call.play.notedFigures, now),
                              DescribeChange(*call.play.notedFigures, wanted)));
  }
  fmt::print("The server has changed {}\n", DescribeChange(*call.play.notedFigures, now));
}

// A request that the client has sent may still be on its way to the server.
void ExpectRequests(StepCall& call) {
  const std::string path = call.Word();
  const int wanted = static_cast<int>(call.Number());
  const double patience = call.NumberOr(kExpectPatienceSeconds);
  int count = 0;
  try {
    // The count has to equal the number, so too many requests fail as too few do, once the
    // patience is used up. The assignment keeps the last count for the message.
    call.play.RunUntil([&] { return (count = call.play.Server().RequestCount(path)) == wanted; }, path, patience);
  } catch (const Failure&) {
    throw Failure("there were " + std::to_string(count));
  }
}

void DelayAnswers(StepCall& call) {
  const std::string prefix = call.Word();
  if (prefix != "rooms" && !prefix.starts_with('/')) throw Failure("a path that begins with / or rooms?");
  const double seconds = call.Number();
  // Without an upper bound the range shrinks to one value, so "server delay /shop 3" is late by 3
  // seconds each time.
  const double upTo = call.NumberOr(seconds);
  // An upper bound below the lower one fails too: "2 5" is a range, "5 2" is not.
  if (seconds < 0 || upTo < seconds) throw Failure("from 0 seconds up?");
  call.play.Server().Delay(prefix == "rooms" ? server::Delays::kRooms : prefix, seconds, upTo);
}

const StepTable kServerSteps{
    {"server refuse", "PATH STATUS [TIMES]", "requests whose path begins so get that status",
     [](StepCall& call) {
       // The words are read into variables first because C++ leaves the order in which a call's
       // arguments are evaluated open; the path and the count could otherwise be swapped.
       const std::string path = call.Word();
       const int status = static_cast<int>(call.Number());
       call.play.Server().Refuse(path, status, Times(call));
     }},
    {"server drop", "PATH [TIMES]", "they are carried out, but their replies are lost",
     [](StepCall& call) {
       const std::string path = call.Word();
       call.play.Server().DropReply(path, Times(call));
     }},
    {"server stall", "PATH [TIMES]", "they get no answer, and game time runs on",
     [](StepCall& call) {
       const std::string path = call.Word();
       call.play.Server().Stall(path, Times(call));
     }},
    {"server clear", "", "ends those faults and every delay",
     [](StepCall& call) {
       call.play.Server().ClearFaults();
       call.play.Server().ClearDelays();
     }},
    {"server delay", "PREFIX|rooms SECONDS [UPTO]",
     "answers to paths that begin so, or the battle rooms' replies and broadcasts, come SECONDS of game time late, or "
     "a "
     "time drawn from --seed up to UPTO; a later delay for the prefix replaces it, the longest prefix holds, and the "
     "other player's answers are never late",
     DelayAnswers},
    {"server chance", "yes|no [TIMES]",
     "the next chances that the server's dice roll (a combination's great success, a skill that acts, an egg) come out "
     "so, whatever their odds",
     [](StepCall& call) {
       // Read before the call below for the same reason, as Times takes the word after it.
       const std::string outcome = call.Word();
       if (outcome != "yes" && outcome != "no") throw Failure("yes or no?");
       call.play.Server().FixChances(outcome == "yes", Times(call));
     }},
    {"server disconnect", "", "breaks the connections to the battle rooms",
     [](StepCall& call) { call.play.Server().DropBattleConnections(); }},
    {"server maintenance", "on|off", "", [](StepCall& call) { call.play.Server().SetMaintenance(IsOn(call)); }},
    {"server version", "VERSION", "older clients must update",
     [](StepCall& call) { call.play.Server().RequireAppVersion(call.Word()); }},
    {"server present", "N TYPE ID COUNT [AT]",
     "the player gets N presents of COUNT of an item (1) or a monster (2), as for a block cleared at AT",
     [](StepCall& call) {
       const int times = static_cast<int>(call.Number());
       const server::Reward reward{static_cast<int>(call.Number()), static_cast<int>(call.Number()),
                                   static_cast<int>(call.Number())};
       // Takes all the words that are left, so an address of several words needs no quotes.
       const std::string address = call.HasMore() ? call.Rest() : "";
       server::World& world = call.play.Server().GetWorld();
       world.Transact([&] {
         const int playerId = PlayerId(world, call.play);
         for (int i = 0; i < times; ++i) {
           // With "Main Square" the present reads "For Main Square"; without an address both that
           // text and the address stay empty.
           world.presents.Send({playerId, server::Present::kPlain, reward, "Block cleared",
                                address.empty() ? "" : "For " + address, address});
         }
       });
     }},
    {"server give", "TYPE ID COUNT [LEVEL]",
     "the player gets COUNT of an item (1) or of a monster (2) at LEVEL, if they fit; fewer coins and stones too",
     GiveToPlayer},
    {"server hurt", "HP", "the player's monsters in the box are left with no more than HP hit points",
     [](StepCall& call) {
       const int hp = static_cast<int>(call.Number());
       server::World& world = call.play.Server().GetWorld();
       world.Transact([&] {
         for (server::Monster& monster : world.monsters.OwnedBy(PlayerId(world, call.play))) {
           // The hit points are only ever lowered: with a limit of 10, a monster at 25 goes to 10
           // and one at 4 keeps its 4. Monsters outside the box are passed over.
           if (!monster.InBox() || monster.hp <= hp) continue;
           monster.hp = hp;
           // Writes the changed monster back to the store, inside the same transaction that read
           // it.
           world.monsters.Save(monster);
         }
       });
     }},
    {"expect presents", "N", "so many presents wait for the player on the server",
     [](StepCall& call) {
       server::World& world = call.play.Server().GetWorld();
       // Counted once, without running the client, so a present that is sent later is not waited
       // for.
       const size_t count = world.Transact([&] { return world.presents.Waiting(PlayerId(world, call.play)).size(); });
       if (count != call.Number()) throw Failure("there were " + std::to_string(count));
     }},
    {"expect server", "PATH FIGURE",
     "the node's first number is the player's figure on the server: stones, coins, monsters, box or item:ID",
     ExpectServer},
    {"note server", "", "writes down the player's figures on the server",
     [](StepCall& call) { call.play.notedFigures = Figures(call.play.Server().GetWorld(), call.play); }},
    {"expect change", "[FIGURE BY]...",
     "since the note, the server has changed those figures by so much and nothing else, or changed none", ExpectChange},
    {"expect requests", "PATH N [SECONDS]",
     "so many requests whose path begins so have reached the server, or do within SECONDS (10)", ExpectRequests},
};

}  // namespace
}  // namespace fk::drive
