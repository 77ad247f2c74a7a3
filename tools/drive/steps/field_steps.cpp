/*
 * Plays the field by script: draws routes through cells, places monsters, and waits for or checks
 * what comes of it. The table at the end ties a step's words to a function, which takes its
 * arguments from the StepCall in order and acts through call.play. Goals that may need several
 * routes go through Pursue, which asks a planner for a route, draws it and looks again. Waits poll
 * with RunUntil, which throws a Failure when the condition does not come about. Steps that listen
 * for battles or moves subscribe through Broadcasts(), so a field must have been entered before
 * them.
 */
#include <fmt/format.h>

#include "battle/client/battle_server_mgr.h"
#include "engine/api.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/monsters/states/monster_battle_states.h"
#include "field/monsters/states/monster_versus_state.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"
#include "server/state/world.h"
#include "tools/drive/field_player.h"
#include "tools/drive/field_state.h"
#include "tools/drive/finger.h"

namespace fk::drive {
namespace {

// Bounds Pursue, so that a goal that never comes ends in a Failure. At 0.3 s for each answer, 60
// routes spend 18 s on waiting alone, besides the drawing.
constexpr int kMostRoutes = 60;
// For the server's first answer to a route.
constexpr double kAnswerSeconds = 0.3;

// Takes exactly three characters, one for the column and one for the row: "3,5" gives Vec2(3, 5),
// while "12,3" has four and throws.
Vec2 ParseCell(const std::string& word) {
  if (word.size() != 3 || word[1] != ',') throw Failure("a cell is COLUMN,ROW");
  return Vec2(word[0] - '0', word[2] - '0');
}

Vec2 TakeCell(StepCall& call) { return ParseCell(call.Word()); }

// Takes all the words that are left as cells, and does not lift the finger: "route" does that
// itself afterwards, "route hold" leaves it down.
void DrawGivenRoute(StepCall& call) {
  Path path;
  while (call.HasMore()) path.push_back(TakeCell(call));
  DrawRoute(call.play, path);
}

void DrawPlannedRoute(StepCall& call) {
  static const std::map<std::string, Path (*)()> kPlans{
      {"attack", PlanAttack}, {"chain", PlanChain}, {"surround", PlanSurround}, {"fetch", PlanFetch}};
  const auto plan = kPlans.find(call.Word());
  if (plan == kPlans.end()) throw Failure("there is no such plan");
  Path path;
  // The plan is asked anew at each check, as the field changes meanwhile, and path keeps the
  // answer that ended the wait, so the route drawn is the one just found.
  call.play.RunUntil([&] { return !(path = plan->second()).empty(); }, "a chance for that");
  DrawRoute(call.play, path);
}

// Draws the plan's routes, one after another, until the goal is met.
void Pursue(Playground& play, Path (*plan)(), const std::function<bool()>& isMet) {
  for (int routes = 0; routes < kMostRoutes; ++routes) {
    Path path;
    // The goal is looked at before the plan, so once it is met no further route is planned. Path
    // is new in each round and is filled only by a plan that succeeds; if it is still empty after
    // the wait, the goal was met.
    play.RunUntil([&] { return isMet() || !(path = plan()).empty(); }, "a chance for that");
    if (path.empty()) return;
    DrawRoute(play, path);
    // DrawRoute leaves the finger down, and the gesture has to end before the next route can
    // start.
    FingerUp(play);
    play.RunSeconds(kAnswerSeconds);
  }
  throw Failure("it does not come about");
}

// Reads the box monster's place first and the target second, the order in which the step is
// written. The target is only a hint: the monster goes to a free cell near it, and that cell is
// the one watched for its arrival.
void Place(StepCall& call) {
  Tap(call.play, TakePlace(call));
  const std::string where = call.Word();
  const Vec2 cell = where == "enemy" ? FreeCellNearEnemy(call.play) : FreeCellNear(ParseCell(where));
  TapCell(call.play, cell);
  const auto hasCome = [cell] { return MonsterPanel().FindMonster(cell, &FieldMonsterView::IsSelf) != nullptr; };
  call.play.RunUntil(hasCome, "the monster to appear");
}

void Fetch(StepCall& call) {
  const auto found = [] { return TreasurePanel().getTreasureTotal() + TreasurePanel().getEggTotal(); };
  // The count is taken once, as the lambda is made and before any route is drawn. With 2 treasures
  // and 1 egg at the start, before is 3 and the step ends at 4.
  Pursue(call.play, PlanFetch, [&, before = found()] { return found() > before; });
}

BattleServerResponse& Broadcasts() {
  if (!BattleServerMgr::field()) throw Failure("no field has been entered");
  return BattleServerMgr::field()->resp;
}

void Duel(StepCall& call) {
  // The handler writes to a local of this function, so it is bound to a Lifetime that ends with
  // the call.
  const Lifetime watch;
  bool hasFought = false;
  Broadcasts().onNormalBattle += Bind(watch, [&](const NormalBattleResponse& battle) {
    // Counts only a battle in which neither side is eBLACK, the influence that WaitForWildMove
    // takes for wild monsters. The |= keeps an earlier hit when a battle with a wild monster
    // follows.
    hasFought |= battle.rawData.Atkmonster.Influence != eInfluenceType::eBLACK &&
                 battle.rawData.Defmonster.Influence != eInfluenceType::eBLACK;
  });
  Pursue(call.play, PlanDuel, [&] { return hasFought; });
}

void Surround(StepCall& call) {
  const Lifetime watch;
  bool hasEnclosed = false;
  Broadcasts().onCombinedBattle += Bind(watch, [&](const CombinedBattleResponse&) { hasEnclosed = true; });
  Pursue(call.play, PlanSurround, [&] { return hasEnclosed; });
}

void WaitForWildMove(StepCall& call) {
  const Lifetime watch;
  bool hasMoved = false;
  // Subscribed before the wait begins, so only moves announced from here on count.
  Broadcasts().onMove +=
      Bind(watch, [&](const MoveResponse& move) { hasMoved |= move.rawData.User.Influence == eInfluenceType::eBLACK; });
  call.play.RunUntil([&] { return hasMoved; }, "a wild monster's move");
}

void WaitForBattle(StepCall& call) {
  // Looks at what the views show rather than at broadcasts, so a battle already on the screen ends
  // the wait at once.
  const auto isFighting = [](const FieldMonsterView* view) {
    return view->versusState->isActive() || view->groupBtlState->isActive();
  };
  call.play.RunUntil([&] { return MonsterPanel().FindView(isFighting) != nullptr; }, "a battle");
}

void WaitForHurt(StepCall& call) {
  const auto hurt = [] {
    std::set<uint32_t> ids;
    for (const FieldMonsterView* view : MonsterPanel().monsterViewList) {
      if (view->IsSelf() && view->info->Hp < view->info->Maxhp) ids.insert(view->info->Monsterid);
    }
    return ids;
  };
  const std::set<uint32_t> before = hurt();
  // Goes on while everyone hurt now was hurt before. With {4, 7} before, {4} or {4, 7} keeps
  // waiting, and {4, 9} ends it because 9 is new. Further damage to 7 does not count. The sets are
  // ordered, which includes() needs.
  call.play.RunUntil([&] { return !std::ranges::includes(before, hurt()); }, "a monster of the player's to be hurt");
}

void WaitForRest(StepCall& call) {
  const auto isResting = [] {
    return std::ranges::any_of(MonsterModel::GetModel()->MonsterDic().Values(),
                               [](const auto& monster) { return monster->BoxFlag && monster->IsRecovering(); });
  };
  call.play.RunUntil(isResting, "a hurt monster in the box");
}

void ExpectField(StepCall& call) {
  // The block is read from the client at each call, so the comparison follows the client if it
  // changes blocks during the wait.
  const auto serversField = [&] { return DescribeServersField(call.play, UserModel::GetModel()->PlayingBlockId()); };
  serversField();  // says so at once when the client plays no block
  try {
    call.play.RunUntil([&] { return DescribeClientsField() == serversField(); }, "the same field");
  } catch (const Failure& failure) {
    // Both sides are described again after the wait has failed, so the message shows where they
    // differ at the end.
    throw Failure(
        fmt::format("{}\n  client: {}\n  server: {}", failure.what(), DescribeClientsField(), serversField()));
  }
}

// The header counts out what the client holds, so the client's count is the one to compare.
void ExpectCoins(StepCall& call) {
  server::World& world = call.play.Server().GetWorld();
  const auto coinsOf = [&] {
    const int id = UserModel::GetModel()->Self()->Id;
    // The lookup runs inside Transact and hands back a copy of the player, so the coins are read
    // from it after the transaction.
    const std::optional<server::Player> player = world.Transact([&] { return world.players.Find(id); });
    if (!player && id == 0) throw Failure("the client has not signed in as any player");
    if (!player) throw Failure(fmt::format("the server knows no player {}, whom the client has signed in as", id));
    return player->coins;
  };
  // Called once outside the try, so that a missing player fails with its own message and not as a
  // coin mismatch, whose handler would call coinsOf() again.
  coinsOf();
  try {
    call.play.RunUntil([&] { return UserModel::GetModel()->Self()->Coin == coinsOf(); }, "the same coins");
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}: the client has {}, the server {}", failure.what(),
                              UserModel::GetModel()->Self()->Coin, coinsOf()));
  }
}

// Each row holds the step's words, its arguments, its help text and its function. The function
// must read its words in the order that the arguments column gives.
const StepTable kSteps{
    {"cell tap", "CELL", "a tap on the field; a cell is COLUMN,ROW from 0,0 at the top left",
     [](StepCall& call) { TapCell(call.play, TakeCell(call)); }},
    {"cell press", "CELL|hurt", "a long press there, or on a monster of the player's that is hurt and idle",
     [](StepCall& call) {
       const std::string where = call.Word();
       PressCell(call.play, where == "hurt" ? HurtMonsterCell(call.play) : ParseCell(where));
     }},
    {"route", "CELL CELL...", "a drag through these cells, once the monster on the first may act",
     [](StepCall& call) {
       DrawGivenRoute(call);
       FingerUp(call.play);
     }},
    {"route hold", "CELL CELL...", "the same, leaving the finger down", DrawGivenRoute},
    {"route plan", "attack|chain|surround|fetch", "draws such a route when there is one, leaving the finger down",
     DrawPlannedRoute},
    {"field place", "PLACE CELL|enemy",
     "taps a monster of the box, and then the free cell nearest to that one, or to an enemy", Place},
    {"field fetch", "", "draws routes until a treasure has been picked up", Fetch},
    {"field conquer", "", "attacks until no enemy is left",
     [](StepCall& call) { Pursue(call.play, PlanAttack, [] { return !MonsterPanel().EnemyExists(); }); }},
    {"field surround", "", "draws rings round enemies until a combined battle has begun", Surround},
    {"field duel", "", "attacks until a battle with another player's monster has begun", Duel},
    {"wait battle", "", "until a battle, alone or combined, is being shown", WaitForBattle},
    {"wait wild", "", "until a wild monster moves", WaitForWildMove},
    {"wait resting", "", "until a monster of the player's is home in the box with hit points to regain", WaitForRest},
    {"wait hurt", "", "until one of the player's monsters on the field that was whole has lost hit points",
     WaitForHurt},
    {"wait owner", "", "until this client is the one that moves the wild monsters",
     [](StepCall& call) { call.play.RunUntil([] { return MonsterPanel().isNpcOwner; }, "the room to be its own"); }},
    {"expect field", "", "cells, monsters and hit points are the server's, or come to be", ExpectField},
    {"expect coins", "", "the player's coins are the server's, or come to be", ExpectCoins},
};

}  // namespace
}  // namespace fk::drive
