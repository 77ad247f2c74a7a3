/*
 * Finds routes on the field from what stands there and carries them out with taps and drags. The
 * small tests on cells feed one breadth-first search, and the planners combine it with a choice
 * among the player's idle monsters to get the shortest route. Planning moves nothing: a route
 * counts for the moment it was made, and DrawRoute takes it up separately. A route includes the
 * monster's own cell, so its length is one more than the steps taken.
 */
#include "tools/drive/field_player.h"

#include <ranges>

#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/board/route.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "field/tutorial/filter_tutorial_mask.h"
#include "field/tutorial/ui_tutorial_dialog.h"
#include "tools/drive/field_state.h"
#include "tools/drive/finger.h"

namespace fk::drive {
namespace {

using MonoExtensions::ToCellId;
using MonoExtensions::ToCellPos;
using CellTest = std::function<bool(Vec2)>;

// Routes go through sides, never corners. The order also settles ties, since the search keeps the
// first of several equally short ways.
constexpr Vec2 kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

bool IsOnGrid(Vec2 cell) { return cell.x >= 0 && cell.x < kBlockColumns && cell.y >= 0 && cell.y < kBlockRows; }
FieldMonsterView* MonsterOn(Vec2 cell) { return MonsterPanel().GetMonster(ToCellId(cell)); }
// The grid is checked first, so no id is worked out for a cell beyond the edge.
bool IsFree(Vec2 cell) { return IsOnGrid(cell) && !MonsterOn(cell); }
bool HoldsAlly(Vec2 cell) { return MonsterOn(cell) && MonsterOn(cell)->IsAlly(); }
bool HoldsEnemy(Vec2 cell) { return MonsterOn(cell) && !HoldsAlly(cell) && MonsterOn(cell)->IsInteractable(); }
// Accepts null, so the result of MonsterOn can be passed straight in.
bool MayAct(const FieldMonsterView* monster) { return monster && monster->IsSelf() && monster->IsIdle(); }
Vec2 PlaceOf(Vec2 cell) { return CellViewPanel::instance()->GetCell(cell)->GetNode()->WorldPosition(); }

// The shortest way over passable cells to a goal; empty when there is none.
Path Search(Vec2 start, const CellTest& isGoal, const CellTest& isPassable) {
  // Ways are kept in order of length, so the first that meets the goal is a shortest one. If the
  // start itself is the goal, the result is that single cell.
  std::vector<Path> ways{{start}};
  std::set<CellId> seen{ToCellId(start)};
  for (size_t i = 0; i < ways.size(); ++i) {
    // The goal is tested before passability, so a way may end on an occupied cell, such as an
    // enemy's, but not lead through it.
    if (isGoal(ways[i].back())) return ways[i];
    // The start is exempt, because the monster that is to move stands on it.
    if (i > 0 && !isPassable(ways[i].back())) continue;
    for (const Vec2& side : kSides) {
      // A copy, since adding to the list may move its elements. Marking a cell as seen when it is
      // added keeps a longer way from claiming it again.
      Path way = ways[i];
      way.push_back(way.back() + side);
      if (IsOnGrid(way.back()) && seen.insert(ToCellId(way.back())).second) ways.push_back(std::move(way));
    }
  }
  return {};
}

// Counts cells, not steps: with an Ap of 3 a route may hold 4 cells, the first being the monster's
// own. A monster must stand on the cell.
size_t Reach(Vec2 cell) { return MonsterOn(cell)->info->Ap + 1; }

// The shortest of the routes that the plan gives for the monsters which may act.
Path Shortest(const std::function<Path(Vec2 start)>& plan) {
  Path best;
  for (const FieldMonsterView* monster : MonsterPanel().monsterViewList) {
    const Path path = MayAct(monster) ? plan(ToCellPos(monster->info->Cellid)) : Path();
    // A route of one cell leads nowhere and is passed over like an empty one. Among equals the
    // earlier monster in the list wins.
    if (path.size() > 1 && (best.empty() || path.size() < best.size())) best = path;
  }
  return best;
}

bool IsAnyUnderWay() {
  return MonsterPanel().FindView(
      [](FieldMonsterView* monster) { return monster->IsSelf() && monster->route->IsRouteLengthValid(); });
}

Path Approach(const CellTest& isGoal, bool waitsForOthers = true) {
  if (waitsForOthers && IsAnyUnderWay()) return {};
  Path path = Shortest([&](Vec2 start) { return Search(start, isGoal, IsFree); });
  // Cuts the route to what the monster can walk: seven cells with an Ap of 3 become the first
  // four, which bring it nearer. The choice among monsters is made before the cut, by the full
  // distance.
  if (!path.empty()) path.resize(std::min(path.size(), Reach(path[0])));
  return path;
}

// The cell's place, once no lesson's mask lies over it.
Vec2 AwaitPlaceOf(Playground& play, Vec2 cell) {
  // Casts a ray at the cell and looks for a mask or a dialog among the parents of what it hits.
  // Hitting nothing counts as free.
  const auto isUnmasked = [cell] {
    const Node* hit = Global<Input>().Raycast(PlaceOf(cell));
    return !hit || !(hit->GetInParents<FilterTutorialMask>() || hit->GetInParents<UITutorialDialog>());
  };
  play.RunUntil(isUnmasked, "the lesson to free that cell");
  // Asked for again, because frames may have passed during the wait.
  return PlaceOf(cell);
}

// The cells round a box, each in line with the one before, the last beside the first.
Path RingRound(Vec2 low, Vec2 high) {
  Path ring;
  for (float x = low.x - 1; x <= high.x + 1; ++x) ring.emplace_back(x, low.y - 1);
  for (float y = low.y; y <= high.y + 1; ++y) ring.emplace_back(high.x + 1, y);
  for (float x = high.x; x >= low.x - 1; --x) ring.emplace_back(x, high.y + 1);
  for (float y = high.y; y >= low.y; --y) ring.emplace_back(low.x - 1, y);
  return ring;
}

// Rings round boxes of cells that hold enemies, shortest first. Only a box off the grid's edge can be closed, and
// allies on a ring are walked over.
std::vector<Path> RingsRoundEnemies() {
  const auto isWalkable = [](Vec2 cell) { return IsFree(cell) || HoldsAlly(cell); };
  std::vector<Path> rings;
  // Boxes start at 1 and end one short of the last column or row, which keeps the whole ring on
  // the grid.
  for (float left = 1; left + 1 < kBlockColumns; ++left) {
    for (float right = left; right + 1 < kBlockColumns; ++right) {
      for (float top = 1; top + 1 < kBlockRows; ++top) {
        for (float bottom = top; bottom + 1 < kBlockRows; ++bottom) {
          bool holdsEnemy = false;
          for (float x = left; x <= right; ++x) {
            for (float y = top; y <= bottom; ++y) holdsEnemy |= HoldsEnemy({x, y});
          }
          if (Path ring = RingRound({left, top}, {right, bottom});
              holdsEnemy && std::ranges::all_of(ring, isWalkable)) {
            rings.push_back(std::move(ring));
          }
        }
      }
    }
  }
  // PlanSurround stops at the first ring that is too long and relies on this order.
  std::ranges::stable_sort(rings, {}, [](const Path& ring) { return ring.size(); });
  return rings;
}

// To the nearest cell of the ring, and once round it.
Path Encircle(Vec2 start, const Path& ring) {
  const auto isOnRing = [&](Vec2 cell) { return std::ranges::count(ring, cell) > 0; };
  Path path = Search(start, isOnRing, IsFree);
  if (path.empty()) return {};
  // The walk begins where the monster meets the ring, and the remainder wraps it past the end of
  // the list. A ring of 8 adds 7 cells, so the entry is not visited twice.
  const size_t entry = std::ranges::find(ring, path.back()) - ring.begin();
  for (size_t i = 1; i < ring.size(); ++i) path.push_back(ring[(entry + i) % ring.size()]);
  // Unlike an approach, a circle is not cut short, since part of one would close nothing. Three
  // cells to the entry and seven more need an Ap of at least 9.
  return path.size() <= Reach(start) ? path : Path();
}

}  // namespace

void TapCell(Playground& play, Vec2 cell) { Tap(play, AwaitPlaceOf(play, cell)); }
void PressCell(Playground& play, Vec2 cell) { Press(play, AwaitPlaceOf(play, cell)); }

// The path needs at least one cell. Only the first is checked for a mask; the finger then passes
// through the places in order and is not lifted.
void DrawRoute(Playground& play, const Path& path) {
  play.RunUntil([&] { return MayAct(MonsterOn(path.at(0))); }, "a monster of the player's that may act there");
  FingerDown(play, AwaitPlaceOf(play, path[0]));
  for (const Vec2& cell : path) FingerMove(play, PlaceOf(cell));
}

// The search passes over occupied cells too, so a crowd does not block it, but the grid must have
// a free cell somewhere. A cell that is free already is its own answer.
Vec2 FreeCellNear(Vec2 cell) { return Search(cell, IsFree, IsOnGrid).back(); }

Vec2 HurtMonsterCell(Playground& play) {
  const FieldMonsterView* hurt = nullptr;
  play.RunUntil(
      [&] {
        // The condition leaves its find in the outer variable, which is therefore set once the
        // wait is over.
        hurt = MonsterPanel().FindView(
            [](FieldMonsterView* view) { return MayAct(view) && view->info->Hp < view->info->Maxhp; });
        return hurt != nullptr;
      },
      "a hurt monster of the player's to be idle");
  return ToCellPos(hurt->info->Cellid);
}

Vec2 FreeCellNearEnemy(Playground& play) {
  std::optional<Vec2> enemy;
  play.RunUntil(
      [&] {
        // Goes by cell id, so the first enemy is the one with the lowest id and not the nearest.
        for (CellId id = 0; id < kBlockCells && !enemy; ++id) {
          if (HoldsEnemy(ToCellPos(id))) enemy = ToCellPos(id);
        }
        return enemy.has_value();
      },
      "an enemy");
  return FreeCellNear(*enemy);  // NOLINT(bugprone-unchecked-optional-access): RunUntil returns once there is one
}

Path PlanAttack() { return Approach(HoldsEnemy); }

Path PlanAnotherAttack() { return Approach(HoldsEnemy, false); }

Path PlanDuel() {
  // The monster is looked up a second time only after HoldsEnemy has shown that there is one.
  return Approach(
      [](Vec2 cell) { return HoldsEnemy(cell) && MonsterOn(cell)->info->Influence != eInfluenceType::eBLACK; });
}

Path PlanFetch() {
  // Collected once for all the starts tried. A treasure's info is read only after it is known to
  // be loaded.
  const auto treasures = TreasurePanel().GetNode()->GetAllInChildren<TreasureView>();
  return Approach([&](Vec2 cell) {
    return std::ranges::any_of(treasures, [cell](const TreasureView* treasure) {
      return treasure->IsActiveAndEnabled() && treasure->isLoaded() && treasure->info().Cellid == ToCellId(cell);
    });
  });
}

Path PlanChain() {
  return Shortest([](Vec2 start) {
    // The start is excluded because the monster's own cell could otherwise pass for an ally's and
    // end the search at once.
    Path path = Search(start, [start](Vec2 cell) { return cell != start && HoldsAlly(cell); }, IsFree);
    if (path.empty()) return path;
    const Vec2 ally = path.back();
    for (const Vec2& side : kSides) {
      // The route must still have room for one more cell: with an Ap of 3 it may hold three cells
      // up to the ally and take a fourth. An ally farther off gives no route, since this plan is
      // not cut short.
      if (IsFree(ally + side) && !std::ranges::count(path, ally + side) && path.size() < Reach(start)) {
        path.push_back(ally + side);
        return path;
      }
    }
    return Path();
  });
}

Path PlanSurround() {
  const std::vector<Path> rings = RingsRoundEnemies();
  return Shortest([&](Vec2 start) {
    Path best;
    for (const Path& ring : rings) {
      // A route round a ring has at least as many cells as the ring itself. With the rings sorted
      // by length, none from here on can beat the best one found.
      if (!best.empty() && ring.size() >= best.size()) break;
      if (Path path = Encircle(start, ring); !path.empty() && (best.empty() || path.size() < best.size())) {
        best = std::move(path);
      }
    }
    return best;
  });
}

}  // namespace fk::drive
