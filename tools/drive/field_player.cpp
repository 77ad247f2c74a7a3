#include "tools/drive/field_player.h"

#include <ranges>

#include "engine/api.h"
#include "field/board/cell_view_panel.h"
#include "field/board/route.h"
#include "field/monsters/field_monster_view_panel.h"
#include "field/presentation/treasures/treasure_view_panel.h"
#include "field/tutorial/filter_tutorial_mask.h"
#include "field/tutorial/ui_tutorial_dialog.h"
#include "tools/drive/finger.h"

namespace fk::drive {
namespace {

using MonoExtensions::ToCellId;
using MonoExtensions::ToCellPos;
using CellTest = std::function<bool(Vec2)>;

constexpr Vec2 kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr Vec2 kRing[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

bool IsOnGrid(Vec2 cell) { return cell.x >= 0 && cell.x < kBlockColumns && cell.y >= 0 && cell.y < kBlockRows; }
FieldMonsterView* MonsterOn(Vec2 cell) { return FieldMonsterViewPanel::instance()->GetMonster(ToCellId(cell)); }
bool IsFree(Vec2 cell) { return IsOnGrid(cell) && !MonsterOn(cell); }
bool HoldsAlly(Vec2 cell) { return MonsterOn(cell) && MonsterOn(cell)->IsAlly(); }
bool HoldsEnemy(Vec2 cell) { return MonsterOn(cell) && !HoldsAlly(cell) && MonsterOn(cell)->IsInteractable(); }
bool MayAct(const FieldMonsterView* monster) { return monster && monster->IsSelf() && monster->IsIdle(); }
Vec2 PlaceOf(Vec2 cell) { return CellViewPanel::instance()->GetCell(cell)->GetNode()->WorldPosition(); }

// The shortest way over passable cells to a goal; empty when there is none.
Path Search(Vec2 start, const CellTest& isGoal, const CellTest& isPassable) {
  std::vector<Path> ways{{start}};
  std::set<CellId> seen{ToCellId(start)};
  for (size_t i = 0; i < ways.size(); ++i) {
    if (isGoal(ways[i].back())) return ways[i];
    if (i > 0 && !isPassable(ways[i].back())) continue;
    for (const Vec2& side : kSides) {
      Path way = ways[i];
      way.push_back(way.back() + side);
      if (IsOnGrid(way.back()) && seen.insert(ToCellId(way.back())).second) ways.push_back(std::move(way));
    }
  }
  return {};
}

size_t Reach(Vec2 cell) { return MonsterOn(cell)->info->Ap + 1; }

// The shortest of the routes that the plan gives for the monsters which may act.
Path Shortest(const std::function<Path(Vec2 start)>& plan) {
  Path best;
  for (const FieldMonsterView* monster : FieldMonsterViewPanel::instance()->monsterViewList) {
    const Path path = MayAct(monster) ? plan(ToCellPos(monster->info->Cellid)) : Path();
    if (path.size() > 1 && (best.empty() || path.size() < best.size())) best = path;
  }
  return best;
}

bool IsAnyUnderWay() {
  return FieldMonsterViewPanel::instance()->FindView(
      [](FieldMonsterView* monster) { return monster->IsSelf() && monster->route->IsRouteLengthValid(); });
}

Path Approach(const CellTest& isGoal, bool waitsForOthers = true) {
  if (waitsForOthers && IsAnyUnderWay()) return {};
  Path path = Shortest([&](Vec2 start) { return Search(start, isGoal, IsFree); });
  if (!path.empty()) path.resize(std::min(path.size(), Reach(path[0])));
  return path;
}

// The cell's place, once no lesson's mask lies over it.
Vec2 AwaitPlaceOf(Playground& play, Vec2 cell) {
  const auto isUnmasked = [cell] {
    const Node* hit = Global<Input>().Raycast(PlaceOf(cell));
    return !hit || !(hit->GetInParents<FilterTutorialMask>() || hit->GetInParents<UITutorialDialog>());
  };
  play.RunUntil(isUnmasked, "the lesson to free that cell");
  return PlaceOf(cell);
}

Path Encircle(Vec2 start, Vec2 enemy) {
  const auto isOnRing = [&](Vec2 cell) { return std::ranges::count(kRing, cell - enemy) > 0; };
  Path path = Search(start, isOnRing, IsFree);
  if (path.empty()) return {};
  const size_t entry = std::ranges::find(kRing, path.back() - enemy) - kRing;
  for (size_t i = 1; i < std::size(kRing); ++i) path.push_back(enemy + kRing[(entry + i) % std::size(kRing)]);
  const auto isWalkable = [](Vec2 cell) { return IsFree(cell) || (IsOnGrid(cell) && HoldsAlly(cell)); };
  return path.size() <= Reach(start) && std::ranges::all_of(path, isWalkable) ? path : Path();
}

}  // namespace

void TapCell(Playground& play, Vec2 cell) { Tap(play, AwaitPlaceOf(play, cell)); }
void PressCell(Playground& play, Vec2 cell) { Press(play, AwaitPlaceOf(play, cell)); }

void DrawRoute(Playground& play, const Path& path) {
  play.RunUntil([&] { return MayAct(MonsterOn(path.at(0))); }, "a monster of the player's that may act there");
  FingerDown(play, AwaitPlaceOf(play, path[0]));
  for (const Vec2& cell : path) FingerMove(play, PlaceOf(cell));
}

Vec2 FreeCellNear(Vec2 cell) { return Search(cell, IsFree, IsOnGrid).back(); }

Vec2 HurtMonsterCell(Playground& play) {
  const FieldMonsterView* hurt = nullptr;
  play.RunUntil(
      [&] {
        hurt = FieldMonsterViewPanel::instance()->FindView(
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
  return Approach(
      [](Vec2 cell) { return HoldsEnemy(cell) && MonsterOn(cell)->info->Influence != eInfluenceType::eBLACK; });
}

Path PlanFetch() {
  const auto treasures = TreasureViewPanel::instance()->GetNode()->GetAllInChildren<TreasureView>();
  return Approach([&](Vec2 cell) {
    return std::ranges::any_of(treasures, [cell](const TreasureView* treasure) {
      return treasure->IsActiveAndEnabled() && treasure->isLoaded() && treasure->info().Cellid == ToCellId(cell);
    });
  });
}

Path PlanChain() {
  return Shortest([](Vec2 start) {
    Path path = Search(start, [start](Vec2 cell) { return cell != start && HoldsAlly(cell); }, IsFree);
    if (path.empty()) return path;
    const Vec2 ally = path.back();
    for (const Vec2& side : kSides) {
      if (IsFree(ally + side) && !std::ranges::count(path, ally + side) && path.size() < Reach(start)) {
        path.push_back(ally + side);
        return path;
      }
    }
    return Path();
  });
}

Path PlanSurround() {
  return Shortest([](Vec2 start) {
    for (CellId id = 0; id < kBlockCells; ++id) {
      if (!HoldsEnemy(ToCellPos(id))) continue;
      if (Path path = Encircle(start, ToCellPos(id)); !path.empty()) return path;
    }
    return Path();
  });
}

}  // namespace fk::drive
